/*
 * Types hints out one character per step, each with a position of its own, so the panel's line and
 * the hint over the board roll independently.
 */
#include "ui/messages/roll_text.h"

#include "base/utf8.h"
#include "pages/top_panel/main_info_objects.h"
#include "pages/top_panel/panel_slide.h"
#include "ui/lang/tables.h"
#include "ui/objects/screen_objects.h"

using namespace varlist;

namespace theGame {
namespace {

/// Steps for which the whole text stays before the typing starts again.
constexpr int REST_STEPS = 8;

int textroll_subText_active = NO_ROLL_TEXT;
int textroll_subText_lastpos = 1;
int textroll_upPanel_lastpos = 1;

} // namespace

void RollText(int& lastpos, int active, scene::Object label)
{
    const std::string& text = G_LANG[active];
    label.SetText(utf8::Substring(text, 0, lastpos));
    // A text of 5 characters runs through positions 1 to 12: it is complete from 5 on, stays so
    // for 8 steps, and starts again at 1.
    if (++lastpos >= utf8::Length(text) + REST_STEPS)
        lastpos = 1;
}

void ShowSubTextLeftText(int idx)
{
    textroll_subText_active = idx;
    textroll_subText_lastpos = 1;
    if (idx == NO_ROLL_TEXT)
        leftRollTextMask.SetText("");
}

void StepTopPanelRollText()
{
    // The position stands still while the panel is out of view, so the line goes on where it
    // stopped.
    if (IsMainInfoInView())
        RollText(textroll_upPanel_lastpos, G_LANG_TEXTROLL_UPPANEL, upPanel_up_lvlup_Text);
}

void StepSideRollText()
{
    if (textroll_subText_active != NO_ROLL_TEXT)
        RollText(textroll_subText_lastpos, textroll_subText_active, leftRollTextMask);
}

} // namespace theGame
