// The console commands that players have too.
#include "grid/economy/supply.h"
#include "grid/regions.h"
#include "help/console/console.h"
#include "help/console/console_command.h"
#include "help/console/dev_switches.h"
#include "help/console/inspector.h"
#include "help/console/log_viewer.h"
#include "persistence/clock/game_clock.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_writer.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/host.h"
#include "ui/navigation/pages.h"
#include "ui/sprites.h"

#include <fmt/core.h>

namespace console {
namespace {

using namespace theGame;

constexpr int SHORTEST_LOG_LINE = 2;
// The lower limit of 2 leaves at least one character of a message, because a cut line is one
// shorter than the limit.
constexpr int LONGEST_LOG_LINE = 250;

void ToggleVersionStable(const Arguments&)
{
    // Once this is false, RunWords goes on to the development commands. In other builds the word
    // is still known, so it draws no complaint and changes nothing.
    if (device::info.developmentBuild)
        VERSION_STABLE = !VERSION_STABLE;
}

void SetResolution(const Arguments& arguments)
{
    if (arguments.words.size() < 2) {
        Complain("Try 'setres [width] [height]'");
        return;
    }
    // A word that is no number becomes 0, which the check below turns away without a message, like
    // a size larger than the display.
    const host::PixelSize size{arguments.Number(0).value_or(0), arguments.Number(1).value_or(0)};
    if (size.width < 1 || size.height < 1 || size.width > host::displaySize.width ||
        size.height > host::displaySize.height)
        return;
    // Written only after all checks, so a refused size leaves both the window size and the full
    // screen setting as they were.
    host::requestedWindowSize = size;
    host::fullScreen = true;
}

/// The argument "0" asks for the other season.
void SetSeason(bool winter, const Arguments& arguments)
{
    // "winter 0" gives true != true, so summer; "summer 0" gives false != true, so winter. Only
    // the exact text "0" counts, and other words are ignored.
    const bool opposite = !arguments.words.empty() && arguments.words.front() == "0";
    winterActive = winter != opposite;
    const Picture ground = varlist::GetSprite(winterActive ? "border" : "gras1");
    for (int region = 0; region < REGION_COUNT; ++region) {
        // Inactive regions keep their sprite; for them only the flag records the season.
        if (Regions_active[region])
            Regions_go[region].SetSprite(ground);
    }
}

void SetQuitErrors(const Arguments& arguments)
{
    // A missing or negative number sets 0. The value is stored at once under the same key, besides
    // the variable.
    quitErrors = arguments.NonNegativeOr(0);
    PrefsCache::SetInt("quiterrors", quitErrors);
}

// The default argument lets the other log commands call this directly, while its type still fits
// the command table.
void ShowErrorLog(const Arguments& = {})
{
    buttonScript::ShowLogs(LOG_PATH_FILE);
}

void ToggleLogDates(const Arguments&)
{
    showLogsDate = !showLogsDate;
    // Listing again shows the effect of the new setting at once; the next two commands do the
    // same.
    ShowErrorLog();
}

void ShowLogFrom(const Arguments& arguments)
{
    // Without a number the list starts at 0 again.
    showLogsStartIdx = arguments.NonNegativeOr(0);
    ShowErrorLog();
}

void ShowLogMessage(const Arguments& arguments)
{
    // Without a number this becomes -1, which stops the single message from being shown. Otherwise
    // the choice stays and is shown again with later lists.
    showLogsIdx = arguments.NonNegativeOr(-1);
    ShowErrorLog();
}

void DeleteErrorLog(const Arguments&)
{
    try {
        // A failed deletion is shown to the player, and the exception goes no further than this
        // command.
        files::Delete(LOG_PATH_FILE);
    } catch (const files::Error& error) {
        Complain(error.what());
    }
}

void SetLogLineLength(const Arguments& arguments)
{
    // Nothing is listed here; the new length shows in the next list. A number outside 2 to 250
    // draws a complaint and sets the default.
    maxLengthPerLog = arguments.InRangeOr(SHORTEST_LOG_LINE, LONGEST_LOG_LINE, DEFAULT_MAX_LENGTH_PER_LOG);
}

void ShowDaySupplyCounter(const Arguments&)
{
    // The second of the day by the clock, against which the running counter is compared: a counter
    // of 3700 at 01:00:00 gives a difference of 100.
    const int correct = ConvertNowTimeToDateTime().SecondOfDay();
    Say(fmt::format("day_supply_counter=\n{}\n\ncorrectvalue=\n{}\n\ndiff=\n{}", day_supply_counter, correct,
                    std::int64_t{day_supply_counter} - correct),
        NORMAL_SECONDS);
}

// RunWords searches this table before the development one, so a word present in both would run
// from here. The words bound to DoNothing count as known and therefore stay silent.
constexpr Command COMMANDS[]{
    {"versionstable", ToggleVersionStable},
    {"doaction", DoNothing},
    {"reslist", DoNothing},
    {"setres", SetResolution},
    {"winter", [](const Arguments& arguments) { SetSeason(true, arguments); }},
    {"summer", [](const Arguments& arguments) { SetSeason(false, arguments); }},
    {"quiterrors", SetQuitErrors},
    {"showreport", [](const Arguments&) { buttonScript::SetPage(PAGE_REPORT); }},
    {"showlogs", ShowErrorLog},
    {"showlogsdate", ToggleLogDates},
    {"showlogsstartidx", ShowLogFrom},
    {"showlogsidx", ShowLogMessage},
    {"deletelogs", DeleteErrorLog},
    {"maxlengthperlog", SetLogLineLength},
    {"daysupplycounter", ShowDaySupplyCounter},
    {"varlistnovalue", [](const Arguments&) { varlistNoValue = !varlistNoValue; }},
};

} // namespace

std::span<const Command> ShippedCommands()
{
    return COMMANDS;
}

} // namespace console
