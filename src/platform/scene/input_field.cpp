/*
 * Edits a field's text through a caret and an anchor, both counted in decoded characters rather
 * than bytes; what lies between them is the selection. Insert does the editing at the caret, and
 * Erase only selects a character before inserting nothing over it. The result goes through
 * SetText, which pulls both positions into range, updates the label and then tells the listeners.
 * The focus is one shared reference, so focusing a field takes it from another.
 */
#include "base/numeric.h"
#include "base/utf8.h"
#include "platform/render/text_layout.h"
#include "platform/scene/node.h"

namespace scene {

void InputField::SetText(std::string text)
{
    // Setting the same text again tells no listener, so a listener may write back the value it was
    // given without looping.
    if (text == text_)
        return;
    text_ = std::move(text);
    const int length = utf8::Length(text_);
    caret_ = std::min(*caret_, length);
    anchor_ = std::min(*anchor_, length);
    ShowText();
    Notify(changeListeners_, text_);
}

void InputField::ShowText() const
{
    owner.Find("Text").SetText(text_);
    if (const Object placeholder = owner.TryFind("Placeholder"))
        placeholder.Text().enabled = text_.empty();
}

void InputField::Focus()
{
    if (!enabled || !owner.Interactable() || Focused())
        return;
    focusedField = owner;
    MoveCaret(utf8::Length(text_), false);
}

void InputField::Blur()
{
    if (Focused())
        focusedField = Object();
}

bool InputField::Focused() const
{
    return *focusedField == owner;
}

void InputField::PointAt(Vec2 canvasPoint, bool extend)
{
    const Object label = owner.Find("Text");
    const auto layout = label.Text().Layout();
    MoveCaret(layout->PositionAt(label.CanvasToLocal(canvasPoint) - TextOrigin(label.GetNode(), *layout)), extend);
}

void InputField::MoveCaret(int position, bool extend)
{
    caret_ = base::Clamp(position, 0, utf8::Length(text_));
    if (!extend)
        anchor_ = caret_;
}

void InputField::MoveCaretByLines(int lines, bool extend)
{
    const auto layout = owner.Find("Text").Text().Layout();
    const Rect caret = layout->CaretBox(caret_);
    MoveCaret(layout->PositionAt(caret.Center() - Vec2{0, caret.Size().y * static_cast<float>(lines)}), extend);
}

std::string InputField::Selection() const
{
    return utf8::Substring(text_, std::min(caret_, anchor_), std::abs(caret_ - anchor_));
}

void InputField::Insert(std::string_view text)
{
    if (readOnly)
        return;
    std::u32string typed = utf8::Decode(text);
    std::erase_if(typed, [this](char32_t c) { return c < ' ' && !(c == '\n' && multiLine); });

    std::u32string characters = utf8::Decode(text_);
    const auto start = static_cast<std::size_t>(std::min(*caret_, *anchor_));
    characters.erase(start, static_cast<std::size_t>(std::abs(caret_ - anchor_)));
    // The limit counts what is left once the selection is gone: with a limit of 10 and 8
    // characters, 3 of them selected, 5 remain and 5 more fit.
    if (characterLimit > 0)
        typed = typed.substr(0, base::Saturate<std::size_t>(characterLimit - std::ssize(characters)));
    characters.insert(start, typed);

    caret_ = static_cast<int>(start + typed.size());
    anchor_ = caret_;
    SetText(utf8::Encode(characters));
}

void InputField::Erase(int direction)
{
    if (readOnly)
        return;
    // At either end of the text MoveCaret clamps, so nothing is selected and the text stays as it
    // is.
    if (*caret_ == *anchor_)
        MoveCaret(caret_ + direction, true);
    Insert("");
}

void InputField::Submit()
{
    // Blurring first lets a submit listener focus a field without losing that focus again.
    Blur();
    Notify(submitListeners_, text_);
}

void InputField::ClearListeners()
{
    changeListeners_.clear();
    submitListeners_.clear();
}

} // namespace scene
