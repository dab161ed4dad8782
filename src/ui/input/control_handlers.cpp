/*
 * Carries out what the player does with the top panel's buttons, the help page's sliders and the
 * text fields. The handlers take no arguments: they read the control or the current page, update
 * the game's shared state and then play a sound where one is due. Some also run while the game is
 * still loading, which is why `loaded` is checked.
 */
#include "ui/input/control_handlers.h"

#include "base/text.h"
#include "game/loop/frame_loop.h"
#include "game/loop/pause_quit.h"
#include "grid/progress/level.h"
#include "grid/progress/storage_snapshot.h"
#include "help/console/console.h"
#include "help/page/help_page_objects.h"
#include "help/sectors/sector_overview.h"
#include "notify/levelup/day_reports.h"
#include "pages/daylight.h"
#include "persistence/online/online_backup.h"
#include "persistence/prefs_cache.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

#include <utility>

using namespace buttonScript;
using namespace theGame;
using namespace varlist;

namespace triggerUp {

void UpPanelClickLvlUp()
{
    // The flag is up only during this call to `LvlUpNextDay`. If the level is not gained, the help
    // page on levelling up opens instead.
    saveCurrentTimeOnEraseLvlUpVariables = true;
    const bool levelledUp = LvlUpNextDay(false);
    saveCurrentTimeOnEraseLvlUpVariables = false;
    if (levelledUp)
        glitchfix_storageenergylvlup::DoAction();
    else
        UpPanelClickHelpLvlUp();
}

void UpPanelClickHelpLvlUp()
{
    if (activePage != PAGE_HELPLVLUP)
        SetPage(PAGE_HELPLVLUP);
}

void UpPanelClickButtonOff()
{
    QuitGame();
}

void UpPanelAdvanced()
{
    if (activePage != PAGE_ADVANCED) {
        SetPage(PAGE_ADVANCED);
        return;
    }
    // The page is open already, so its content is thrown away and built anew.
    EraseAdvancedPage();
    triggerGenerateAdvancedPage();
}

void OnChangeSunlightMode()
{
    sunlight = static_cast<int>(pageHelp_sunlight_slider.Value());
    PrefsCache::SetInt("sunlight", sunlight);
    SetDarkness();
    if (loaded)
        Sound(soundSelect1);
}

void OnChangeVolume()
{
    constexpr float VOLUME_STEP = 0.1f;
    // Returns before the slider is read, so a change during loading leaves `volume` as it is.
    // Afterwards a slider at 7 gives a master volume of 0.7.
    if (!loaded)
        return;
    volume = static_cast<int>(pageHelp_volume_slider.Value());
    audio::SetMasterVolume(static_cast<float>(volume) * VOLUME_STEP);
    Sound(soundSelect1);
    triggerVolume = true;
}

void OnCommandLineChanged()
{
    Sound(soundClick);
    CommandLine_caret.Hide();
}

void OnCommandLineEndEdit()
{
    OnCommand();
}

void OnExportWindowCommandChanged()
{
    // Writing the field fires this handler again.
    static bool filtering = false;
    // The nested call finds the flag up and returns at once; the outer call lowers it after
    // writing the text.
    if (std::exchange(filtering, true))
        return;
    const scene::Object field = pageHelp_NodeMemory_ExportWindow_InputCode;
    std::string code = base::AsciiUpper(field.GetText());
    const auto removed = std::erase_if(code, [](char c) { return standardChars.find(c) == std::string_view::npos; });
    field.SetText(code);
    filtering = false;

    if (removed == 0)
        Sound(soundClick);
    // Judged on the filtered text, so characters that were removed don't count towards the length.
    pageHelp_NodeMemory_ExportWindow_button_do.SetInteractable(std::ssize(code) == BACKUP_CODE_LENGTH);
}

} // namespace triggerUp
