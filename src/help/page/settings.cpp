/*
 * Keeps each option the same in three places: the global that the game reads, the stored
 * preference and the look of its button. Start-up fills the globals from the preferences; after
 * that a button's handler changes the global, stores it and redraws. Two of the options are rows
 * of buttons handled by ChoiceRow, the others plain switches. Re-wiring can also be changed from
 * the fast-switch bar, so its colour there is updated along with it.
 */
#include "help/page/settings.h"

#include "game/input/camera.h"
#include "grid/colors.h"
#include "help/page/help_page_objects.h"
#include "help/page/language_choice.h"
#include "pages/palette/fast_switch_objects.h"
#include "persistence/prefs_cache.h"
#include "platform/host.h"
#include "ui/lang/tables.h"
#include "ui/messages/pop_up.h"
#include "ui/sound.h"
#include "ui/sprites.h"

#include <span>

namespace buttonScript {
namespace {

using namespace varlist;
using theGame::Sound;

constexpr int TEXT_REWIRING_EXPLAINED = 128;

/// An option that is one of a row of buttons. The chosen button is the one that cannot be pressed.
struct ChoiceRow {
    const char* key;
    // Refers to the game's own variable, so Load and Choose change the option itself.
    int& value;
    // Does not own the buttons; their array must outlive the row.
    std::span<const scene::Object> buttons;

    // A number outside the row becomes 0, the first choice: with three buttons 2 stays 2, while 3
    // and -1 give 0.
    int Valid(int choice) const { return choice >= 0 && choice < std::ssize(buttons) ? choice : 0; }

    void Load() const { value = Valid(PrefsCache::GetInt(key)); }

    void Show() const
    {
        const int stored = PrefsCache::GetInt(key);
        for (int choice = 0; choice < std::ssize(buttons); ++choice)
            buttons[choice].SetInteractable(choice != stored);
    }

    void Choose(int choice) const
    {
        value = Valid(choice);
        // Stored before Show, which reads the preference back to decide which button to disable.
        PrefsCache::SetInt(key, value);
        Show();
        Sound(soundBuy2);
    }
};

const ChoiceRow QUICK_ACCESS{"quickaccess", theGame::quickaccess, pageHelp_button_quickaccess};
const ChoiceRow REWIRING{"moveautoconnect", theGame::moveautoconnect, pageHelp_button_moveautoconnect};

void ShowSwitches()
{
    pageHelp_button_sound_image.SetSprite(GetSprite(theGame::soundOff ? "sound2" : "sound"));
    // The mark on the button stands for "off", so it shows while the game runs in its window. For
    // the crosshair it shows while the crosshair is visible, as the option means hiding it.
    pageHelp_button_navigationbar.Child(0).SetActive(!host::fullScreen);
    pageHelp_button_crosshair.Child(0).SetActive(!theGame::crosshair);
}

} // namespace

// The key "navigationbar" holds the reverse of fullScreen: true stands for the window.
// ButtonNavigationBar writes it the same way round, and the two must stay in step.
void LoadPanelSettings()
{
    // The screen as the player left it; a game that was never switched starts in its window.
    if (PrefsCache::HasKey("navigationbar"))
        host::fullScreen = !theGame::Prefs_GetBool("navigationbar");
    theGame::soundOff = theGame::Prefs_GetBool("soundoff");
    theGame::crosshair = theGame::Prefs_GetBool("crosshair");
    QUICK_ACCESS.Load();
    REWIRING.Load();
    ShowSwitches();
    UpdateMACColor();
}

void SelectHelpSettingsButton()
{
    // Closing goes through CloseHelpSettings so that a newly chosen language is applied here too.
    if (pageHelp_settings.Active()) {
        CloseHelpSettings();
        return;
    }
    pageHelp_settings.Show();
    Sound(soundSelect1);
    ShowSwitches();
    // Start-up loads the two rows without drawing them, so their buttons are brought up to date on
    // opening.
    QUICK_ACCESS.Show();
    REWIRING.Show();
}

void CloseHelpSettings()
{
    // Other views call this without asking whether the panel is open; the check spares them the
    // sound and the language change.
    if (!pageHelp_settings.Active())
        return;
    pageHelp_settings.Hide();
    Sound(soundSelect2);
    EventuallySetNextLanguage();
}

void ButtonSound()
{
    theGame::soundOff = !theGame::soundOff;
    theGame::Prefs_SetBool("soundoff", theGame::soundOff);
    ShowSwitches();
    Sound(soundBuy2);
}

void ButtonNavigationBar()
{
    host::fullScreen = !host::fullScreen;
    theGame::Prefs_SetBool("navigationbar", !host::fullScreen);
    ShowSwitches();
    Sound(host::fullScreen ? soundBuy1 : soundBuy2);
}

void ButtonCrosshair()
{
    theGame::crosshair = !theGame::crosshair;
    theGame::Prefs_SetBool("crosshair", theGame::crosshair);
    ShowSwitches();
    Sound(theGame::crosshair ? soundBuy1 : soundBuy2);
    // False means visible, so the crosshair is adjusted just when it comes back.
    if (!theGame::crosshair)
        theGame::AdjustCrosshair();
}

void ButtonQuickAccess(int idx)
{
    QUICK_ACCESS.Choose(idx);
}

void ButtonMoveAutoConnect(int idx)
{
    REWIRING.Choose(idx);
    // Must follow Choose, since the colour is taken from the new value.
    UpdateMACColor();
}

void FastSwitchMACChange()
{
    // Uses the panel's handler, so the preference, the panel's row and the colour all follow. 0
    // becomes 1, and anything else becomes 0.
    ButtonMoveAutoConnect(theGame::moveautoconnect == 0 ? 1 : 0);
}

void UpdateMACColor()
{
    fastswitch_Node_MAC.SetColor(theGame::moveautoconnect == 1 ? theGame::color_red_great
                                                               : theGame::color_green_uppanel);
}

void ButtonMoveAutoConnectInfo()
{
    theGame::TogglePopUpText(G_LANG[TEXT_REWIRING_EXPLAINED]);
}

} // namespace buttonScript
