/*
 * Catches the game up with the time since the last save and then saves. CALCULATE measures the
 * absence, grows forests and fills a Run, which Simulate passes by reference through the steps
 * that burn fuel, sell production and charge storage. RunController splits the span into a
 * producing part and an idle rest, and most steps depend on that split, so it comes first.
 * CALCULATE_error_phase is set ahead of the steps, so that a failure can be placed.
 */
#include "grid/catchup/calculate.h"

#include "base/numeric.h"
#include "game/loop/frame_loop.h"
#include "grid/board.h"
#include "grid/catchup/catch_up.h"
#include "grid/catchup/last_seen.h"
#include "grid/catchup/run.h"
#include "grid/economy/controller.h"
#include "grid/economy/curves.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/progress/level.h"
#include "grid/regions.h"
#include "grid/timer/countdowns.h"
#include "minigames/mine/mine_counters.h"
#include "notify/maintenance/modules.h"
#include "notify/maintenance/production_cap.h"
#include "notify/saved_ints.h"
#include "notify/tutorial/tutorial.h"
#include "pages/store/store_state.h"
#include "pages/top_panel/level_progress.h"
#include "persistence/clock/game_clock.h"
#include "persistence/clock/packed_date.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "persistence/save/save_writer.h"
#include "platform/device.h"
#include "platform/rng.h"

#include <algorithm>

namespace theGame {
namespace {

using catchup::Run;

constexpr int DRILL_COOLING_PER_SECOND = 2;

int GetPackedLastSave()
{
    return PrefsCache::GetInt(GetSavePath(svp_lastdate));
}

void GrowForests(int seconds)
{
    if (seconds < 1 || !device::info.forestsGrow)
        return;
    for (const auto [x, y] : ALL_PLACES) {
        // A free place in an active region gets a forest when its draw is below `seconds`: after
        // 60 seconds the draws 0 to 59 succeed. Longer absences therefore fill more places.
        if (Cell(x, y).c_type != CELL_TYPE_VOID || !Regions_active[GetRegion(x, y)] ||
            rng::Range(0, FOREST_SPAWN_RATIO) >= seconds)
            continue;
        SetCellVar(x, y, 0, CELL_TYPE_FOREST);
        // Marked as paid at once, or ForEachPaidCell would pass the forest over.
        Cell(x, y).c_systemmark = 1;
        CreateCell(x, y, false, false);
    }
}

/// The part 0..1 of the production span that a timer had left to run.
float ShareCoveredBy(int timer, const Run& run)
{
    // A timer of 900 in a span of 3600 gives 0.25, and one of 7200 is held at 1.
    return base::Clamp(base::Divide(static_cast<float>(timer), static_cast<float>(run.productionSpan)), 0, 1);
}

float GetMeanPrice(const Run& run)
{
    // The raised price counts for the seconds left on it, the plain price for the rest: 900 of
    // 3600 seconds give it a weight of one quarter. The span must not be negative, as clamp needs
    // its bounds in order.
    const double raised = std::clamp(managerStore_1, 0, run.productionSpan);
    const double plain = run.productionSpan - raised;
    return static_cast<float>(
        base::Divide(raised * GridPrice(MWh_price_raised) + plain * GridPrice(MWh_price_primary), run.productionSpan));
}

void Produce(Run& run, float slowWearShare)
{
    // The wear of the whole span comes first, so the cap at its end holds throughout.
    CALCULATE_error_phase = 9;
    // The premium is scaled by the share of the span that the timer covers, so a share of 0.25
    // passes on a quarter of it.
    maintenanceScript::GlobalCounters(run.productionSpan, true,
                                      slowWearShare * maintenanceScript::SECOND_PERIOD_PREMIUM);
    maintenanceScript::CalculateMultiplierThreshold();

    CALCULATE_error_phase = 11;
    run.towerBatteries = catchup::CountTowerBatteries();
    catchup::SellProduction(run);

    CALCULATE_error_phase = 14;
    catchup::ChargeTowerBatteries(run);
}

void Idle(Run& run)
{
    // Wears the modules for the rest of the span only, since Produce has already counted the
    // producing part: 5000 seconds with 3600 producing leave 1400.
    maintenanceScript::GlobalCounters(run.span - run.productionSpan, false);
    maintenanceScript::CalculateMultiplierThreshold();
    catchup::PassIdleTime(run);
}

/// The phases are the numbers by which the error log knows these steps.
void Simulate(Run& run)
{
    CALCULATE_error_phase = 2;
    run.productionSpan = RunController(run.span);

    CALCULATE_error_phase = 3;
    // Price and wear share are taken before RunTimedItems, while the timers still stand as they
    // did when the absence began.
    run.price = GetMeanPrice(run);
    const float slowWearShare = ShareCoveredBy(sv20ints[SV20INTS_MANAGER_SLOWMODULES], run);
    RunTimedItems(run.span);
    RunDown(pagemine_bar, run.span * DRILL_COOLING_PER_SECOND);

    CALCULATE_error_phase = 8;
    catchup::BurnFuel(run);
    if (run.productionSpan > 0)
        Produce(run, slowWearShare);

    CALCULATE_error_phase = 17;
    // Runs even when nothing was produced, unlike the steps inside Produce.
    catchup::ChargeStorage(run);

    CALCULATE_error_phase = 21;
    if (run.span > run.productionSpan)
        Idle(run);
    improvedcalculate_sec_away += run.span;
}

} // namespace

base::DateTime GetLastSaveTime()
{
    return GetDate(GetPackedLastSave());
}

int GetSecondsAway()
{
    const int lastSave = GetPackedLastSave();
    // Without a save there is no start to measure from, so the absence counts as 0. A clock set
    // back gives a negative result.
    return lastSave == 0 ? 0 : GetDateOffset(PackedNow(), lastSave);
}

std::optional<AwayReport> CALCULATE(int extraSeconds)
{
    CALCULATE_error_phase = 0;
    const int away = GetSecondsAway();
    GrowForests(away);

    CALCULATE_error_phase = 1;
    const base::DateTime lastSave = GetLastSaveTime();
    lvlupMINUTES_BeforeCalculate = lastSave.SecondOfDay() / base::SECONDS_PER_MINUTE;
    // A refused backward clock ends here, without simulation, report or save.
    if (away < 0 && !catchup::AcceptBackwardClock(lastSave))
        return std::nullopt;

    std::optional<AwayReport> report;
    if (away != 0) {
        // An accepted backward clock becomes a span of 0: -120 seconds still run through Simulate
        // and give a report, but no time passes.
        Run run{.start = lastSave, .span = std::max(away, 0)};
        catchup::ShowLastSeen(lastSave, run.span + extraSeconds);
        // Noted before Simulate, as the gain is reported as the difference in coins afterwards.
        const int coinsBefore = playerCoins;
        run.report.co2Limit = GetRequiredCO2ByLevel(playerLvl);
        Simulate(run);

        report = run.report;
        // With an offset of 2 hours, a save at 22:30 is reported as 00:30 on the next day.
        report->localStart = lastSave.PlusSeconds(std::int64_t{utc_offset_hour} * base::SECONDS_PER_HOUR);
        report->secondsAway = run.span;
        report->controllerSeconds = run.productionSpan;
        report->showsController = tutorial_status >= tutorial_completed;
        report->coinsGained = playerCoins - coinsBefore;
    }

    CALCULATE_error_phase = 26;
    // Saves even when `away` is 0 and there is no report.
    SaveAll();
    CALCULATE_error_phase = FRAME_COMPLETE;
    return report;
}

} // namespace theGame
