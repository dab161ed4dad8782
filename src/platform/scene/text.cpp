/*
 * Lays out texts for measuring and drawing, and finds where a layout goes in its box. Separate
 * caches hold the unwrapped, the wrapped and the drawn layout, so that measuring does not throw
 * away what is drawn.
 */
#include "platform/render/text_layout.h"
#include "platform/scene/node.h"

namespace scene {
namespace {

using render::TextLayout;
using render::TextStyle;

TextStyle StyleOf(const Text& text)
{
    return {.fontSize = text.fontSize,
            .lineSpacing = text.lineSpacing,
            .weight = text.weight,
            .alignment = text.align->x,
            .mono = *text.font == Text::Font::Mono,
            .rich = text.rich};
}

const TextLayout& Refresh(std::shared_ptr<const TextLayout>& cached, const std::string& markup, const TextStyle& style)
{
    // A new layout replaces the old one instead of changing it, since Layout shares these pointers
    // with its callers.
    if (!cached || !cached->IsFor(markup, style))
        cached = std::make_shared<TextLayout>(markup, style);
    return *cached;
}

} // namespace

float Text::PreferredWidth() const
{
    return Refresh(unwrapped_, markup, StyleOf(*this)).Size().x;
}

float Text::HeightAt(float width) const
{
    // A text that sets its own width has no edge to wrap at.
    if (!wrap || fitWidth)
        return Refresh(unwrapped_, markup, StyleOf(*this)).Size().y;
    TextStyle style = StyleOf(*this);
    style.wrap = true;
    style.box.x = width;
    return Refresh(wrapped_, markup, style).Size().y;
}

std::shared_ptr<const TextLayout> Text::Layout() const
{
    const Vec2 box = owner.Size(); // refreshes the measured layouts of a fitted text
    // Has to choose the same cache that HeightAt fills.
    if (fitWidth || fitHeight)
        return wrap && !fitWidth ? wrapped_ : unwrapped_;
    TextStyle style = StyleOf(*this);
    style.wrap = wrap;
    style.shrink = shrink;
    style.box = box;
    Refresh(drawn_, markup, style);
    return drawn_;
}

const InputField* EditorOf(const Node& textNode)
{
    const Node* parent = textNode.parent;
    const bool edited = parent && parent->inputField && textNode.name == "Text" && parent->inputField->Focused();
    return edited ? &*parent->inputField : nullptr;
}

Vec2 TextOrigin(const Node& textNode, const TextLayout& layout)
{
    const Rect box = textNode.LocalRect();
    const Vec2 size = layout.Size();
    // The origin is the top left corner of the text, with y pointing up. A text of 60 by 20
    // centred in a box of 100 by 40 at zero starts at {20, 30}.
    Vec2 origin = box.min + (box.Size() - size) * *textNode.text->align + Vec2{0, size.y};
    if (const InputField* editor = EditorOf(textNode)) {
        // A text longer than its field slides so that the caret stays in sight.
        const Rect caret = layout.CaretBox(editor->Caret());
        // With the origin at 0 and the caret ending at 130 in a box 100 wide, the text slides left
        // by 30.
        origin.x -= std::max(0.f, origin.x + caret.max.x - box.max.x);
        if (editor->multiLine)
            origin.y += std::max(0.f, box.min.y - (origin.y + caret.min.y));
    }
    return origin;
}

} // namespace scene
