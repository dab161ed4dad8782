/*
 * Enlarges or tints the controls that the current tutorial step asks for, and puts them back.
 * Lighting and resting go through the same switch on `tutorial_status`, so a call with `lit` false
 * restores the controls of the step that is current then, not those of a step just left.
 * `ResetTutorialAnimations` does not look at the status and covers every control that the switch
 * can change.
 */
#include "notify/tutorial/tutorial_highlights.h"

#include "game/edit/edit_page_objects.h"
#include "grid/colors.h"
#include "notify/tutorial/tutorial.h"
#include "notify/tutorial/tutorial_targets.h"
#include "pages/palette/palette_objects.h"
#include "ui/messages/notice.h"
#include "ui/objects/screen_objects.h"
#include "ui/objects/top_panel_frame_objects.h"

namespace theGame {
namespace {

// Scales are set outright and none is remembered, so this has to be the buttons' ordinary size;
// palette entries rest at 1.
constexpr float BUTTON_REST_SCALE = 10;
constexpr float BUTTON_LIT_SCALE = 14.5f;
constexpr float ENTRY_LIT_SCALE = 1.25f;

void PulseButton(scene::Object button, bool lit)
{
    button.SetScale(lit ? BUTTON_LIT_SCALE : BUTTON_REST_SCALE);
}

void PulsePaletteEntry(int entry, bool lit)
{
    varlist::pageAdd_add.at(entry).SetScale(lit ? ENTRY_LIT_SCALE : 1);
}

/// The three controls of a purchase, whichever of them is on screen.
void PulsePurchase(int entry, bool lit)
{
    PulseButton(varlist::pageAdd_openbutton, lit);
    PulsePaletteEntry(entry, lit);
    PulseButton(varlist::pageBuild_finishbuybutton, lit);
}

void FlashPanel(scene::Object panel, bool lit)
{
    panel.SetColor(lit ? colors::GREEN : color_layout);
}

} // namespace

void HighlightTutorialTarget(bool lit)
{
    switch (tutorial_status) {
    case TUTORIAL_OPEN_PALETTE:
    case TUTORIAL_REOPEN_PALETTE:
        return PulseButton(varlist::pageAdd_openbutton, lit);
    case TUTORIAL_CHOOSE_GENERATOR:
        return PulsePaletteEntry(PALETTE_GENERATOR, lit);
    case TUTORIAL_OPEN_DESCRIPTION:
    case TUTORIAL_CLOSE_DESCRIPTION:
        return FlashPanel(varlist::pageBuild_panel, lit);
    case TUTORIAL_BUY_GENERATOR:
        return PulseButton(varlist::pageBuild_finishbuybutton, lit);
    case TUTORIAL_BUY_CAPACITOR:
        return PulsePurchase(PALETTE_CAPACITOR, lit);
    // The palette button and the buy button pulse too, though the step asks for the palette entry.
    case TUTORIAL_CHOOSE_WIRE:
        return PulsePurchase(PALETTE_WIRE, lit);
    case TUTORIAL_OPEN_TOP_PANEL:
        return FlashPanel(varlist::upPanel_down, lit);
    default:
        return;
    }
}

} // namespace theGame

void buttonScript::ResetTutorialAnimations()
{
    using namespace theGame;
    CloseNotice();
    // The two shared buttons are put back three times over, which changes nothing after the first.
    for (const int entry : {PALETTE_GENERATOR, PALETTE_CAPACITOR, PALETTE_WIRE})
        PulsePurchase(entry, false);
    FlashPanel(varlist::pageBuild_panel, false);
    FlashPanel(varlist::upPanel_down, false);
}
