/*
 * Handles a clock that is behind the last save, and prepares the curtain's view of the absence.
 * The first part either stops the game with a waiting time or lets play go on; the second stores
 * its results in the shared `startup_` values, whose -1 marks that nothing has been shown yet.
 */
#include "grid/catchup/last_seen.h"

#include "game/loop/curtain.h"
#include "grid/catchup/catch_up.h"
#include "grid/report/away_report.h"
#include "pages/top_panel/level_progress.h"
#include "persistence/clock/game_clock.h"
#include "persistence/clock/time_checks.h"
#include "persistence/failure.h"
#include "persistence/log/error_log.h"
#include "ui/objects/screen_objects.h"

#include <fmt/core.h>

#include <cstdlib>

namespace theGame::catchup {
namespace {

using base::MINUTES_PER_DAY;
using base::MINUTES_PER_HOUR;
using base::SECONDS_PER_MINUTE;

constexpr int LONGEST_WAIT = 8 * SECONDS_PER_MINUTE;
constexpr int SKIP_SOLD_ENERGY_ANIMATION = -2;

/// A longer absence is not replayed as a running clock.
constexpr int LONGEST_REPLAY_MINUTES = 14 * MINUTES_PER_DAY;

// 125 gives "02 min 05 sec"; 45 gives just "45 sec".
std::string FormatWait(std::int64_t seconds)
{
    const std::string minutes =
        seconds < SECONDS_PER_MINUTE ? "" : fmt::format("{:02} min ", seconds / SECONDS_PER_MINUTE);
    return fmt::format("{}{:02} sec", minutes, seconds % SECONDS_PER_MINUTE);
}

} // namespace

bool AcceptBackwardClock(const base::DateTime& lastSave)
{
    const base::DateTime now = ConvertNowTimeToDateTime();
    const std::int64_t step = std::abs(lastSave.ToSeconds() - now.ToSeconds());
    // The wait equals the step back, so it is asked for only below 480 seconds; a step of exactly
    // 480 is already accepted.
    if (step < LONGEST_WAIT) {
        varlist::Failure(
            fmt::format("SYSTEM DATE CHANGED! TIME DOES NOT GO BACKWARDS! THE GAME WILL NOT BE AVAILABLE "
                        "UNTIL LAST SAVED DATE (UTC {}) DUE TO INCOMPATIBILITY.\n\nUTC TIME NOW IS:\n{}\n\n"
                        "TIME TO WAIT:\n{}",
                        FormatMoment(lastSave), FormatMoment(now), FormatWait(step)));
        return false;
    }
    ToLog(fmt::format("[error] at 0xE0:'{}':'{}'", FormatMoment(lastSave), FormatMoment(now)));
    notify_SendChangeTimeNotify();
    trigger_upPanelSoldEnergyAnimation = SKIP_SOLD_ENERGY_ANIMATION;
    return true;
}

void ShowLastSeen(const base::DateTime& lastSave, int secondsAway)
{
    // Later calls must not overwrite the absence that the curtain replays.
    if (startup_lastdate_minutes != -1)
        return;

    // The saved hour is converted before it is combined with the minute: a local 21:30 is stored
    // as 1290.
    const int localHour = RealHour(lastSave.hour);
    startup_lastdate_minutes = localHour * MINUTES_PER_HOUR + lastSave.minute;
    startup_timespan_minutes = secondsAway / SECONDS_PER_MINUTE;
    // The limit is 20160 minutes. An absence of 30000 shows as 20 days, since the division drops
    // the part day, and the zero below leaves no time to replay.
    if (startup_timespan_minutes > LONGEST_REPLAY_MINUTES) {
        varlist::subTextLeft.SetText(
            fmt::format("It's been a while... {} days!", startup_timespan_minutes / MINUTES_PER_DAY));
        startup_timespan_minutes = 0;
    } else {
        ShowTimeAway(0);
    }
}

} // namespace theGame::catchup
