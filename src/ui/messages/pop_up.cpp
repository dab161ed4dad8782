/*
 * Fills, sizes and shows the scrolling text panel, and swaps in a selectable copy on request. The
 * rich text label and the plain input field take turns: showing a text brings back the label,
 * editing replaces it with the field. Hiding leaves that choice as it is, so the next showing has
 * to reset it.
 */
#include "ui/messages/pop_up.h"

#include "base/utf8.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "ui/objects/message_objects.h"
#include "ui/sound.h"

#include <algorithm>

using namespace varlist;

namespace theGame {
namespace {

/// A selection cannot span tags, so a plain copy of the text takes its place while the player selects.
void ShowSelectableCopy(bool shown)
{
    popUpText_Node_Text.Text().enabled = !shown;
    popUpText_copy.SetActive(shown);
}

void FitPanelToText()
{
    constexpr float MAX_HEIGHT = 1000;
    // What the panel needs around its scrolling node is measured, not fixed. With a frame of 100,
    // a text of 400 gives a height of 500, while one of 1200 stops at 1000 and has to be scrolled.
    const float frame = popUpText.Size().y - popUpText_Node.Size().y;
    const float text = popUpText_Node_Text.Size().y * popUpText_Node_Text.Scale().y;
    popUpText.SetHeight(std::min(frame + text, MAX_HEIGHT));
}

} // namespace

void ShowPopUpText(std::string_view text, int fontSize)
{
    const auto size = static_cast<float>(fontSize);
    popUpText_Node_Text.SetText(std::string(text));
    popUpText_Node_Text.Text().fontSize = size;
    popUpText_copy.Find("Text").Text().fontSize = size;
    ShowSelectableCopy(false);
    FitPanelToText();
    popUpText.Show();
    popUpText_Node.ScrollView().StopMovement();
    popUpText_Node.ScrollView().SetVerticalPosition(1);
    Sound(soundSelect1);
}

bool TogglePopUpText(std::string_view text)
{
    if (popUpText.Active())
        HidePopUpText();
    else
        ShowPopUpText(text);
    return popUpText.Active();
}

void EditPopUpText()
{
    const std::string plain = scene::ParseRichText(popUpText_Node_Text.GetText()).plain;
    ShowSelectableCopy(true);
    scene::InputField& field = popUpText_copy.InputField();
    field.SetText(plain);
    field.Focus();
    // The caret goes to the end first and is then drawn back to the start, which selects
    // everything.
    field.MoveCaret(utf8::Length(plain), false);
    field.MoveCaret(0, true);
}

void HidePopUpText()
{
    popUpText.Hide();
    Sound(soundSelect2);
}

} // namespace theGame
