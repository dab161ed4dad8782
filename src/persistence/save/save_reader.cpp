/*
 * Rebuilds the running game from the current slot's preferences and files, or lays out a new game
 * when the slot holds no board rows. LoadAll settles the start year and converts old keys, then
 * runs numbered phases that fill the game's global state: counters and cash first, then level,
 * store, controller and camera, and the board near the end. The order matters because later phases
 * correct or use what earlier ones loaded. LoadAll_loaded is set only after the last of them, and
 * SaveAll refuses to write until then.
 */
#include "persistence/save/save_reader.h"

#include "base/numeric.h"
#include "game/input/camera.h"
#include "game/loop/frame_loop.h"
#include "game/store/element_store.h"
#include "grid/constants.h"
#include "grid/counters.h"
#include "grid/economy/controller.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/power/power_flow.h"
#include "grid/progress/day.h"
#include "grid/progress/level.h"
#include "grid/progress/new_game.h"
#include "grid/progress/storage_snapshot.h"
#include "grid/regions.h"
#include "help/page/help_page_objects.h"
#include "help/page/language_choice.h"
#include "help/page/settings.h"
#include "help/sectors/sector_overview.h"
#include "minigames/mine/market_offers.h"
#include "minigames/mine/mine_counters.h"
#include "minigames/slots/slot_machine.h"
#include "notify/maintenance/maintenance_save.h"
#include "notify/notification_file.h"
#include "notify/notification_text.h"
#include "notify/notifications.h"
#include "notify/saved_ints.h"
#include "notify/tutorial/tutorial.h"
#include "pages/daylight.h"
#include "pages/store/store_state.h"
#include "pages/top_panel/controller_objects.h"
#include "pages/top_panel/main_info_objects.h"
#include "persistence/clock/game_clock.h"
#include "persistence/clock/packed_date.h"
#include "persistence/failure.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/base93.h"
#include "persistence/save/board_loader.h"
#include "persistence/save/board_rows.h"
#include "persistence/save/save_keys.h"
#include "persistence/save/save_migration.h"
#include "persistence/save/saved_counters.h"
#include "persistence/save/stored_ranges.h"
#include "platform/scene/camera.h"
#include "ui/input/control_handlers.h"
#include "ui/lang/languages.h"
#include "ui/sprites.h"

#include <fmt/core.h>

#include <algorithm>

namespace theGame {
namespace {

constexpr int EARLIEST_START_YEAR = 2020;
constexpr int PHASE_NEW_GAME = 101;
constexpr int PHASE_FINISHED = 999;

/// Notes the phase, which the failure screen names should the step throw.
template <class Step, class... Arguments>
void RunPhase(int phase, Step step, Arguments&... arguments)
{
    LoadAll_error_phase = phase;
    // The arguments are passed on as references, so a step can change the caller's object, as the
    // board steps need for their shared tally.
    step(arguments...);
}

/// NaN is out of every range.
template <class T>
T WithinOr(T value, T low, T high, T otherwise)
{
    // A value outside the range is replaced, not clamped: a zoom of 20 with the range 4 to 16 and
    // the fallback 5 gives 5, not 16.
    return value >= low && value <= high ? value : otherwise;
}

void RecordFirstStart()
{
    const base::DateTime local =
        ConvertNowTimeToDateTime().PlusSeconds(std::int64_t{utc_offset_hour} * base::SECONDS_PER_HOUR);
    PrefsCache::SetInt(GetSavePath(svp_startdate1), local.year);
    // 5 March, 07:09 is stored as "03/05 07:09". The year has a key of its own, so LoadStartYear
    // can read it as a plain number.
    PrefsCache::SetString(GetSavePath(svp_startdate2),
                          fmt::format("{:02}/{:02} {:02}:{:02}", local.month, local.day, local.hour, local.minute));
}

/// A new game's first save stores its starter layout. A slot without a row was never saved: the run that began it
/// ended before, and this one begins the game again.
bool HoldsBoardRows()
{
    bool found = false;
    // Once a row is found, the remaining steps of the walk look up no more keys.
    ForEachBoardRow([&](int part, int y) { found = found || PrefsCache::HasKey(BoardRowKey(part, y)); });
    return found;
}

/// Ends the run when today's date no longer fits a packed date.
bool LoadStartYear()
{
    const int stored = StoredInt(svp_startdate1);
    // A missing year reads as 0 and becomes 2020.
    START_YEAR = std::max(stored, EARLIEST_START_YEAR);
    if (stored < EARLIEST_START_YEAR || YEAR - START_YEAR <= MAX_PACKED_YEARS)
        return true;
    varlist::Failure(
        fmt::format("THE PROGRAM IS NOT DESIGNED TO HANDLE THIS CALENDAR YEAR ({}, {})", YEAR, START_YEAR));
    return false;
}

void LoadFeaturesAndLanguage()
{
    mineScript::MarketPlaceLoad();
    mineScript::SaveSpecialLoad();
    glitchfix_storageenergylvlup::Load();
    maintenanceScript::SaveSpecialLoad();

    // The language is validated before it selects the texts and indexes LANGS. It may have just
    // come from an old slot setting.
    varlist::LANGUAGE = varlist::ValidLanguage(varlist::LANGUAGE);
    varlist::LoadLanguage(varlist::LANGUAGE);
    buttonScript::tempLANG = varlist::LANGUAGE;
    varlist::pageHelp_button_language_text.SetText(std::string(varlist::LANGS.at(varlist::LANGUAGE)));
}

void LoadCash()
{
    // The balance is stored as base-93 text. It has to be in place before LoadLevel, which ends
    // with a check of cash against level.
    AddPlayerCash(convert93toval(PrefsCache::GetString(GetSavePath(svp_playerCash))), /*ignore=*/true,
                  /*startup=*/true);
}

/// Nobody earns ten trillion before the last level without a load having seen a smaller fortune on the way.
void ConfiscateImpossibleCash()
{
    constexpr std::uint64_t TRILLION = 1'000'000'000'000;
    constexpr int FIRST_YEAR_WATCHED = 2024;
    constexpr std::uint64_t CASH_LEFT = 500;

    int& seenRich = sv20ints[SV20INTS_MORE_THAN_1T_CASH];
    // A balance of 3 trillion sets the mark, and a later 12 trillion is then accepted. Without the
    // mark, 12 trillion below the last level is cut to 500 if the game began in 2024 or later.
    // Exactly 10 trillion still passes.
    if (playerCash > TRILLION && playerCash < 5 * TRILLION)
        seenRich = 1;
    if (START_YEAR >= FIRST_YEAR_WATCHED && playerLvl < MAX_LEVEL && playerCash > 10 * TRILLION && seenRich != 1) {
        ToLog(fmt::format("[error] at 0xF7:{}:{}:{}", playerLvl, START_YEAR, playerCash));
        // The balance is emptied first, so that the amount added next is all that remains.
        playerCash = 0;
        AddPlayerCash(CASH_LEFT, /*ignore=*/true, /*startup=*/true);
    }
}

void LoadLevel()
{
    // The hour is wrapped into 0 to 23 rather than clamped: 25 becomes 1 and -1 becomes 23.
    lvlup_nextDayHour = base::FloorModulo(StoredInt(svp_lvlup_nextDayHour), base::HOURS_PER_DAY);
    lvlup_startup = StoredInt(svp_lvlup_startup);
    // A missing day or level reads as 0 and is raised to 1.
    gameDay = std::clamp(StoredInt(svp_gameDay), 1, MAX_STORED_DAY);
    playerLvl = std::clamp(StoredInt(svp_playerLvl), 1, MAX_STORED_LEVEL);
    if (playerLvl >= MAX_LEVEL) {
        varlist::upPanel_up_lvlup_helpOutline.Hide();
        varlist::upPanel_up_cash_hint.Hide();
    }
    // This needs the level set above, the cash from the phase before and START_YEAR, so it comes
    // last here.
    ConfiscateImpossibleCash();
}

void CheckStoreStates()
{
    lastupdateCoins = playerCoins;
    // An upgrade level beyond its maximum falls back to 0, not to the maximum.
    managerStore_3 = WithinOr(managerStore_3, 0, CAPACITOR_UPGRADE_MAX_LVL, 0);
    managerStore_4 = WithinOr(managerStore_4, 0, BATTERY_UPGRADE_MAX_LVL, 0);
    managerStore_9 = WithinOr(managerStore_9, 0, STATION_UPGRADE_MAX_LVL, 0);
    managerStore_10 = WithinOr(managerStore_10, 0, STORAGE_UPGRADE_MAX_LVL, 0);
}

void LoadTutorial()
{
    ResumeTutorial(StoredInt(svp_tutorial_status));
}

void LoadController()
{
    // When nothing is stored, the first two settings start at their maximum and the third at 0.
    globalController = StoredInt(svp_globalController, GLOBAL_CONTROLLER_MAX);
    globalControllerLoad = StoredInt(svp_globalControllerLoad, GLOBAL_CONTROLLER_LOAD_MAX);
    globalControllerOff = StoredInt(svp_globalControllerOff);
    if (globalControllerOff != 0)
        varlist::controllerOff.SetColor(colors::GREEN);
    UpdateAdvancedPanelBatteryButton();
    // This reads the wide form that the migration writes, so an old slot must have been converted
    // by now.
    day_supply_procent = Prefs_GetUlong(GetSavePath(svp_day_supply_procent));
}

void ShowSettings()
{
    if (soundOff)
        varlist::pageHelp_button_sound_image.SetSprite(varlist::GetSprite("sound2"));
    // Zero stands for no choice. It is replaced before the slider is set, so that the slider shows
    // the value in use.
    if (sunlight == 0)
        sunlight = SUNLIGHT_BY_UTC;
    varlist::pageHelp_sunlight_slider.SetValue(static_cast<float>(sunlight));
    varlist::pageHelp_volume_slider.SetValue(static_cast<float>(volume));
}

/// The camera starts close up; the frame loop eases it out to the saved zoom.
void PlaceCamera(Place place)
{
    constexpr float CLOSE_UP = 0.5f;
    scene::camera.position = Vec2{static_cast<float>(place.x), static_cast<float>(place.y)};
    scene::camera.size = CLOSE_UP;
    AdjustCrosshair();
}

void LoadZoom(Place place)
{
    constexpr int NEAREST = 4;
    constexpr int FARTHEST = 16;
    constexpr int STANDARD = 5;
    SetRegion(place.x, place.y);
    // A missing zoom reads as 0, lies below the nearest value and becomes 5.
    camZoom = WithinOr(StoredInt(svp_camzoom), NEAREST, FARTHEST, STANDARD);
}

void ApplyPurchasesAndBet()
{
    if (managerStore_6 == 1)
        POWER_LOSS = 1;
    using namespace casinoScript;
    // The price factor is corrected before the roll buttons are updated, so that they never start
    // from a value out of range.
    PRICE_FACTOR = WithinOr(PRICE_FACTOR, PRICE_FACTOR_MIN, PRICE_FACTOR_MAX, PRICE_FACTOR_PRIMARY);
    UpdateRollButtons();
}

void LoadBoard(bool firstStart)
{
    BoardLoadTally tally;
    // The starter layout goes down before the rows are read and the inert cell is placed.
    if (firstStart)
        RunPhase(16, PlaceStarterLayout);
    RunPhase(17, LoadBoardRows, tally);
    RunPhase(18, PlaceInertCell);
    // With no row read there is nothing to connect or repair, so a new game skips phases 20 to 23.
    if (tally.rowsRead == 0)
        return RunPhase(PHASE_NEW_GAME, BeginFirstStartup);
    // These four steps share one tally, and the report comes last so that it can cover what the
    // others recorded.
    RunPhase(20, ConnectCells, tally);
    RunPhase(21, SwitchGridOn, tally);
    RunPhase(22, RemoveLooseWireCells, tally);
    RunPhase(23, ReportBoardRepairs, tally);
}

/// Drops the notifications that were only true of the last run, and says so if that run was cut off.
void CloseLastRun()
{
    using namespace notifyScript;
    constexpr int TEXT_HARD_QUIT = 55;
    // The old hard-quit notice is deleted before a new one may be added, so repeated cut-offs do
    // not pile up. The saved notifications must be loaded by then.
    for (const NotifyType type :
         {NOTIFY_MULTIPLIER_THRESHOLD_WARNING, NOTIFY_MANUAL_STOP, NOTIFY_GENERATOR_STOP, NOTIFY_HARDQUIT})
        DeleteElementByType(type);
    // A missing key means that no earlier run left a mark, so the first run gives no notice.
    if (PrefsCache::HasKey("quit") && !Prefs_GetBool("quit"))
        AddElement(NOTIFY_HARDQUIT, NotifyText(TEXT_HARD_QUIT), "");
    // The mark stays false unless something sets it before the next start, which then reports a
    // hard quit.
    Prefs_SetBool("quit", false);
}

} // namespace

void LoadAll()
{
    if (holdUpdate)
        return;
    if (LoadAll_loaded)
        return ToLog("[error] at 0xE9:01");

    // The presence of the key decides, not its value, so a recorded start is never overwritten
    // here. It must come before LoadStartYear, which reads the year.
    if (!PrefsCache::HasKey(GetSavePath(svp_startdate1)))
        RecordFirstStart();
    const bool firstStart = !HoldsBoardRows();
    LoadAll_error_phase = 1;
    // Leaving here keeps LoadAll_loaded false, so nothing is saved over the slot.
    if (!LoadStartYear())
        return;
    notifyScript::LoadData();
    BackwardCompatibility();

    // The cell is decoded once and used by phases 12 and 13, so the camera and the selected region
    // agree. A slot without a stored cell starts at START_REGION_ID.
    const Place cameraPlace = ConvertIDToCell(StoredInt(svp_region, START_REGION_ID));
    RunPhase(2, LoadAll_exsavesystemdata);
    RunPhase(3, eqScript::LoadAll);
    RunPhase(4, LoadFeaturesAndLanguage);
    RunPhase(5, LoadCash);
    RunPhase(6, LoadLevel);
    RunPhase(7, CheckStoreStates);
    RunPhase(8, LoadTutorial);
    RunPhase(9, LoadController);
    RunPhase(11, ShowSettings);
    RunPhase(12, PlaceCamera, cameraPlace);
    RunPhase(13, LoadZoom, cameraPlace);
    RunPhase(14, UpdateGlobalVariables);
    RunPhase(15, ApplyPurchasesAndBet);
    LoadBoard(firstStart);
    RunPhase(25, CloseLastRun);
    ReconcileTutorial();

    LoadAll_error_phase = PHASE_FINISHED;
    // A step that throws never gets this far, so a half-loaded game cannot replace the stored one.
    LoadAll_loaded = true;
    // The count stops at the largest int instead of overflowing.
    applicationStartups = base::SaturatingAdd(applicationStartups, 1);
}

} // namespace theGame
