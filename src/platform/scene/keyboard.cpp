/*
 * Routes a frame's keystrokes in order: typed text is inserted into the focused input field, other
 * keys edit it, and what no field takes goes to the game, except an Escape that closes an open
 * dropdown list. The focus is checked anew for every keystroke, because the one before may have
 * ended it.
 */
#include "platform/scene/keyboard.h"

#include "platform/host.h"
#include "platform/input.h"
#include "platform/scene/node.h"

#include <limits>

namespace scene {
namespace {

using input::Key;

// MoveCaret clamps this to the length of the text.
constexpr int TEXT_END = std::numeric_limits<int>::max();

void CopySelection(const InputField& field)
{
    if (host::writeClipboard && !field.Selection().empty())
        host::writeClipboard(field.Selection());
}

void Edit(InputField& field, Key key, bool shift)
{
    switch (key) {
    case Key::Escape:
        return field.Blur();
    case Key::Enter:
        return field.multiLine ? field.Insert("\n") : field.Submit();
    case Key::Backspace:
    case Key::Delete:
        return field.Erase(key == Key::Delete ? 1 : -1);
    case Key::Left:
    case Key::Right:
        return field.MoveCaret(field.Caret() + (key == Key::Right ? 1 : -1), shift);
    case Key::Up:
    case Key::Down:
        return field.MoveCaretByLines(key == Key::Down ? 1 : -1, shift);
    case Key::Home:
    case Key::End:
        return field.MoveCaret(key == Key::End ? TEXT_END : 0, shift);
    case Key::SelectAll:
        // Puts the anchor at the start, where the extending move below leaves it.
        field.MoveCaret(0, false);
        return field.MoveCaret(TEXT_END, true);
    case Key::Copy:
        return CopySelection(field);
    case Key::Cut:
        CopySelection(field);
        // Inserting nothing deletes the selection; a read-only field refuses that, so there a cut
        // only copies.
        return field.Insert("");
    case Key::Paste:
        return field.Insert(host::readClipboard ? host::readClipboard() : "");
    }
}

/// The focused field; one that was hidden or locked meanwhile loses the focus.
InputField* FocusedField()
{
    const Object field = focusedField;
    if (field && field.ActiveInHierarchy() && field.Interactable() && field.InputField().enabled)
        return &field.InputField();
    focusedField = Object();
    return nullptr;
}

} // namespace

void DispatchKeystrokes()
{
    // Drops a stale focus even in a frame without keystrokes.
    FocusedField();
    for (const input::Keystroke& keystroke : input::Keystrokes()) {
        const bool typed = !keystroke.text.empty();
        if (InputField* field = FocusedField())
            typed ? field->Insert(keystroke.text) : Edit(*field, keystroke.key, keystroke.shift);
        else if (typed || keystroke.key != Key::Escape || !Dropdown::CloseList())
            input::PassToGame(keystroke);
    }
}

} // namespace scene
