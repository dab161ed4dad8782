/*
 * Takes the game from launch to a running board. StartAfterStart runs PrepareDevice and then
 * StartGame, and their order matters: the slot is chosen before anything is read from it, the last
 * save is checked before loading, and the time away is caught up before the pages are built. A
 * step fails by setting varlist::globalFailure, which is tested at several points, or by throwing,
 * which is turned into a failure that names the phase reached. The frame loop runs ticks only once
 * loaded is true.
 */
#include "game/loop/startup.h"

#include "base/text.h"
#include "game/loop/frame_loop.h"
#include "game/loop/startup_checks.h"
#include "grid/board.h"
#include "grid/catchup/catch_up.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/economy/curves.h"
#include "grid/economy/supply.h"
#include "grid/regions.h"
#include "grid/timer/second_timer.h"
#include "help/page/help_topics.h"
#include "help/page/settings.h"
#include "notify/grid_warnings.h"
#include "notify/maintenance/production_cap.h"
#include "notify/saved_ints.h"
#include "pages/daylight.h"
#include "pages/drawers/drawers.h"
#include "pages/palette/palette.h"
#include "pages/store/manager_store.h"
#include "pages/top_panel/trend_separator.h"
#include "persistence/clock/game_clock.h"
#include "persistence/clock/time_checks.h"
#include "persistence/failure.h"
#include "persistence/installation_id.h"
#include "persistence/log/debug_text.h"
#include "persistence/log/error_log.h"
#include "persistence/log/unsent_logs.h"
#include "persistence/online/startup_request.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "persistence/save/save_reader.h"
#include "persistence/save/save_slots.h"
#include "platform/audio.h"
#include "platform/clocks.h"
#include "platform/host.h"
#include "platform/scene/widgets.h"
#include "ui/format.h"
#include "ui/input/control_handlers.h"
#include "ui/lang/languages.h"
#include "ui/lang/own_words.h"
#include "ui/lang/scene_captions.h"
#include "ui/objects/board_objects.h"
#include "ui/objects/screen_objects.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <span>

namespace theGame {
namespace {

constexpr int FRAME_RATE = 60;
constexpr int MAX_VOLUME = 10;

void FindDemandExtremes()
{
    // Only the entries for the hours of one day are searched, so a position in the span is also
    // the hour. Among equal values the earliest hour wins, for the peak and the low alike.
    const auto hours = std::span(GetConsumptionMultiplier).first(base::HOURS_PER_DAY);
    const auto peak = std::ranges::max_element(hours);
    const auto low = std::ranges::min_element(hours);
    consumptionMultiplierMax = *peak;
    consumptionMultiplierMaxHour = static_cast<int>(peak - hours.begin());
    consumptionMultiplierMin = *low;
    consumptionMultiplierMinHour = static_cast<int>(low - hours.begin());
}

void SortRegionNames()
{
    std::iota(Regions_alphabeticalReference.begin(), Regions_alphabeticalReference.end(), 0);
    // Sorts region numbers by name and leaves Regions itself in place, as other tables share its
    // numbering. If region 2 has the first name in order, the first entry becomes 2.
    std::ranges::sort(Regions_alphabeticalReference, {}, [](int region) { return Regions.at(region); });
}

void MarkStartOfRun()
{
    // Refreshed first, so that the real time and the date stored below describe the same moment.
    UpdateLocalDateTime();
    startupRealTime = clocks::RealTime();
    startupDate = {YEAR, MONTH, DAY, HOUR, MINUTE, SECOND};
}

void LoadSettings()
{
    host::targetFrameRate = FRAME_RATE;
    buttonScript::LoadPanelSettings();
    // A missing key means full volume, whereas a stored 0 means silence. A stored 15 is cut to 10,
    // and a stored 7 gives a master volume of 0.7.
    volume = PrefsCache::HasKey("volume") ? std::clamp(PrefsCache::GetInt("volume"), 0, MAX_VOLUME) : MAX_VOLUME;
    audio::SetMasterVolume(static_cast<float>(volume) / MAX_VOLUME);
    sunlight = PrefsCache::GetInt("sunlight");
    varlist::LANGUAGE = varlist::ValidLanguage(PrefsCache::GetInt("lang"));
    // The curtain, and the button that offers another slot when this one fails to load, speak it already.
    ui::LoadOwnWords(varlist::LANGUAGE);
    FillOwnWords(scene::TryFind("/Canvas"));

    const auto pixels = [](float canvasUnits) { return base::Fixed(canvasUnits * 0.9f, 0); };
    AppendDebugText(
        fmt::format("\n{} x {} @ {}", pixels(varlist::CANVAS_DELTA[0]), pixels(varlist::CANVAS_DELTA[1]), FRAME_RATE));
}

void LayRegionGround(int region)
{
    const Place centre = GetCentralCellFromRegion(region);
    const scene::Object ground = varlist::backgroundGras0.Clone(varlist::cellsList);
    ground.SetName(fmt::format("region({})", region));
    ground.SetPosition(WorldPosition(centre));
    Regions_go.at(region) = ground;
    if (Regions_active.at(region)) {
        ground.Sprite().order = LAYER_GRAS;
        ground.SetColor(colors::WHITE);
        return;
    }
    // A region not bought is represented by a lock in its central cell. The assignment also resets
    // the cell's other fields to their defaults, and it comes before CreateCell so that the cell
    // already has its type.
    Cell(centre) = {.c_type = CELL_TYPE_LOCK};
    CreateCell(centre.x, centre.y, false, false);
    Cell_go(centre).Sprite().order = LAYER_GRAS_LOCK_OVER;
}

/// Lays the ground of every region, with a lock on those not bought. Returns how many are bought.
int GenerateGras()
{
    // One character per region, where '1' means bought: "101" activates regions 0 and 2. A short
    // or empty string is allowed, and the regions beyond its end are laid with whatever
    // Regions_active already holds for them.
    const std::string bought = PrefsCache::GetString(GetSavePath(svp_gras));
    for (int region = 0; region < REGION_COUNT; ++region) {
        if (region < std::ssize(bought) && bought[region] == '1')
            Regions_active.at(region) = true;
        LayRegionGround(region);
    }
    return CountBoughtRegions();
}

void LoadGame()
{
    GlobalTimer_lasttimeFrame = GetPreciseTime();
    CheckLocalDateTime();
    // Taken from the clock that the catch-up runs to, or the timer would close the same hour again.
    currentHour = HOUR;
    currentMinute = MINUTE;
    LoadAll();
}

void CatchUpTimeAway()
{
    // The flag covers this one calculation and is cleared before the catch-up, which therefore
    // runs with it off.
    maintenanceScript::IGNORE_THRESHOLD_NOTIFY = true;
    GetNowConsumption(false);
    maintenanceScript::IGNORE_THRESHOLD_NOTIFY = false;
    RememberPeriodBeforeCatchUp();
    ImprovedCALCULATE();
}

void BuildPages()
{
    BuildAddPage();
    BuildManagerPage(true);
    BuildHelpContentButtons();
    FillSceneCaptions();
    SetDarkness();
    ResendNotify();
}

/// Chooses the slot and makes sure that the clock and the disk can be trusted. False when start-up cannot go on.
bool PrepareDevice(bool checkAutoTime)
{
    MarkStartOfRun();
    Start_error_phase = 1;
    GPCI::Check();
    if (varlist::globalFailure)
        return false;

    Start_error_phase = 2;
    SelectSaveSlot();
    // Start-up breaks off here with loaded still false. The later call with false repeats the
    // steps above, including the choice of the slot, so they must bear running twice.
    if (checkAutoTime && rewardedScript::AndroidGetAutoTime() == 0) {
        CheckAutoDateTimeFailure();
        return false;
    }
    ProbeDisk();
    LoadUnsentLogs();
    // ProbeDisk reports a full disk through globalFailure and not by a return value, hence the
    // test after it.
    return !varlist::globalFailure;
}

void StartGame()
{
    Start_error_phase = 3;
    LoadSettings();
    CheckLastSave();
    char_slash_Start();

    Start_error_phase = 4;
    AddPowerLinePower(0);
    // GenerateGras does its work inside this argument. Dropping the debug line would leave the
    // board without its ground and locks, and Regions_active unfilled before LoadGame.
    AppendDebugText(fmt::format("\n{}/{} regions", GenerateGras(), REGION_COUNT));

    Start_error_phase = 5;
    LoadGame();
    // Stops before the catch-up and the pages work on a game that did not load; loaded stays
    // false.
    if (varlist::globalFailure)
        return;

    Start_error_phase = 6;
    CatchUpTimeAway();
    Start_error_phase = 7;
    BuildPages();
    Start_error_phase = 8;
    InstallEngineLogHook();

    Start_error_phase = 10;
    if (sv20ints[SV20INTS_EXPANDED_FASTSWITCH] == 1)
        buttonScript::ExpandFastSwitch();
    // Failure is asked about again because the steps since loading may have recorded one without
    // throwing. The start-up request below is sent either way.
    loaded = !varlist::globalFailure;
    AppendDebugText(fmt::format("\nloaded in {}s", FormatDecimal(clocks::RealTime() - startupRealTime, 3)));

    Start_error_phase = 11;
    SendStartupRequest();
    Start_error_phase = 12;
}

} // namespace

void PrepareGameTables()
{
    GetUtcOffsetHour();
    Update1224Hour();
    FindDemandExtremes();
    SortRegionNames();
}

void StartAfterStart(bool checkAndroidAutoTime)
{
    // Running start-up again over a loaded game would lay the ground and load the save a second
    // time, so the call is only logged.
    if (loaded) {
        ToLog("[error] at 0xE9:03");
        return;
    }
    try {
        if (PrepareDevice(checkAndroidAutoTime))
            StartGame();
    } catch (const std::exception& error) {
        // A step after loaded was set may have thrown, so it is taken back before the failure is
        // recorded. The message carries the phases of start-up, loading and catch-up, because the
        // last two run nested inside the first.
        loaded = false;
        varlist::Failure(fmt::format("LOADING ABORTED DUE TO AN EXCEPTION(1,{},{},{})\n\n{}\n\n", Start_error_phase,
                                     LoadAll_error_phase, CALCULATE_error_phase, error.what()));
        ShowNewGameButton();
    }
}

void ShowNewGameButton()
{
    varlist::button_newgame.Show();
}

} // namespace theGame
