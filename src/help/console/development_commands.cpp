// The console's cheats and test actions.
#include "base/numeric.h"
#include "base/utf8.h"
#include "game/loop/frame_loop.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/controller.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/power/power_flow.h"
#include "grid/power/storage.h"
#include "grid/progress/level.h"
#include "help/console/console_command.h"
#include "help/console/dev_switches.h"
#include "help/console/inspector.h"
#include "notify/drawer/notification_drawer.h"
#include "notify/maintenance/modules.h"
#include "notify/notifications.h"
#include "notify/quests/quests.h"
#include "persistence/installation_id.h"
#include "persistence/log/unsent_logs.h"
#include "persistence/prefs_cache.h"
#include "persistence/rewards/rewarded_adverts.h"
#include "persistence/save/save_writer.h"

#include <fmt/core.h>

#include <algorithm>

namespace console {
namespace {

using namespace theGame;

constexpr int ID_SECONDS = 20;

void OfferAdvertCash(const Arguments&)
{
    // Earnings beyond the range of int are held at its limit instead of wrapping.
    InsertRewardedAdCashNotify(base::Saturate<int>(GetDailyRewardEarnings()));
}

/// Rows of each plain type with ever longer texts, to try the list's layout.
void PostFillerNotifications(const Arguments&)
{
    constexpr int COUNT = 16;
    // The types up to the orange one are taken as numbered from 0 without gaps, so the remainder
    // below walks through them in turn.
    constexpr int PLAIN_TYPES = notifyScript::NOTIFY_TEMP_BUTTON_ORANGE + 1;
    std::string text;
    for (int number = 0; number < COUNT; ++number) {
        // The text is never reset, so row 1 holds one sentence and row 16 holds sixteen.
        text += "The night shift reports that all turbines are turning as usual. ";
        notifyScript::AddElement(static_cast<notifyScript::NotifyType>(number % PLAIN_TYPES),
                                 fmt::format("Test notification {}", number + 1), text);
    }
}

void DeleteNotifications(const Arguments&)
{
    notifyScript::FORCE_DELETE = true;
    notifyScript::Clear();
}

void StartQuest(const Arguments& arguments)
{
    // -1 stands for a missing or negative number, because 0 is accepted as a type.
    const int type = arguments.NonNegativeOr(-1);
    if (type >= 0)
        notifyScript::StartQuest(static_cast<notifyScript::NotifyType>(type));
}

void CrankAllGenerators(const Arguments&)
{
    for (const auto [x, y] : ALL_PLACES) {
        CellRecord& cell = Cell(x, y);
        if (cell.c_type != CELL_TYPE_MANUAL)
            continue;
        // The mark must be read before it is overwritten. Only a generator whose mark stood at 1
        // has its power restarted; one with another mark merely gets the full count again.
        const bool idle = cell.c_systemmark == 1;
        cell.c_systemmark = MOVE_MANUAL_MAX;
        if (idle)
            RestartCellPower(x, y);
    }
}

/// False, after saying so, when there is no unsent line.
bool CheckUnsentLogs()
{
    // The handle is tested before the list is reached through it. Callers may use the list without
    // further checks once this returns true.
    if (unsentLogsHandle && !unsentLogsHandle->list.empty())
        return true;
    Say(unsentLogsHandle ? "list.Count=0" : "unsentLogsHandle=null", LONG_SECONDS);
    return false;
}

void ShowUnsentLogs(const Arguments&)
{
    constexpr std::size_t MAX_LINES = 8;
    constexpr int LONGEST_WHOLE_LINE = 24;
    constexpr int CUT_LINE = 22;
    if (!CheckUnsentLogs())
        return;

    // A view of the list, not a copy, so the list must not change while the text is built.
    const std::span<const std::string> lines = unsentLogsHandle->list;
    std::string text;
    // Taking the smaller count keeps first() within the span. A line of 24 characters is shown
    // whole; one of 30 is cut to 22 and gets three dots, 25 in all.
    for (const std::string& line : lines.first(std::min(lines.size(), MAX_LINES)))
        text += utf8::Length(line) <= LONGEST_WHOLE_LINE ? line + "\n" : utf8::Substring(line, 0, CUT_LINE) + "...\n";
    // With 11 lines, 8 are listed and the text ends in "and 3 more".
    if (lines.size() > MAX_LINES)
        text += fmt::format("and {} more", lines.size() - MAX_LINES);
    Say(text, LONG_SECONDS);
}

void DeleteUnsentLogs(const Arguments&)
{
    if (!CheckUnsentLogs())
        return;
    unsentLogsHandle->list.clear();
    // Saving follows the clearing, so that it works on the emptied list.
    SaveUnsentLogs();
}

void SetTickLength(const Arguments& arguments)
{
    constexpr int MS_PER_SECOND = 1000;
    constexpr int SHORTEST_MS = 2;
    constexpr int LONGEST_MS = 80;
    // A missing number gives the regular tick length without a complaint if that lies within 2 to
    // 80; a number outside draws the complaint and gives the same length.
    const int milliseconds = arguments.InRangeOr(SHORTEST_MS, LONGEST_MS, MS_PER_SECOND / TICKS_PER_SECOND);
    // The cast comes before the division, which would otherwise be done in whole numbers and give
    // 0: 40 ms becomes 0.04 s.
    GLOBAL_TIME_SPAN = static_cast<float>(milliseconds) / MS_PER_SECOND;
}

void AddCash(const Arguments& arguments)
{
    // Read in 64 bits, so amounts beyond the range of int work too. A missing or unreadable amount
    // leaves the cash alone.
    const std::optional<std::int64_t> amount = arguments.Number<std::int64_t>();
    if (!amount)
        return;
    const auto bits = static_cast<std::uint64_t>(*amount);
    // Cash is changed by unsigned amounts, so the sign picks the function. For -5 the bits are
    // 2^64 - 5, and 0 - bits wraps round to 5. Negating the signed value instead would overflow
    // for the lowest 64-bit number. Zero takes the second branch and subtracts nothing.
    if (*amount > 0)
        AddPlayerCash(bits, false, false);
    else
        SubtractPlayerCash(0 - bits, false);
}

void AddPoints(const Arguments& arguments)
{
    // The sum stops at the limit of its type instead of overflowing. A negative number takes
    // points away.
    playerCoins = base::SaturatingAdd(playerCoins, arguments.Number().value_or(0));
}

void SetNoSave(const Arguments& arguments)
{
    // The bare word switches saving off, as does a number other than 0. "nosave 0" switches it on
    // again, and so does a word that is no number.
    debugSaveAllNoSave = arguments.words.empty() || arguments.Number().value_or(0) != 0;
}

void MeetEnergyTarget(const Arguments&)
{
    // The target is kept in kWh and the count in Wh, hence the factor; a huge target stops at the
    // limit instead of wrapping to a small one.
    lvlup_soldEnergyWh = base::SaturatingMultiply(powerLineRequiredDailyPowerkWh, std::uint64_t{KILO});
}

/// A negative amount, like one that does not fit, starts the count again.
void AddSoldEnergy(const Arguments& arguments)
{
    // Without a number this adds 0, which leaves both counts as they were.
    const int kWh = arguments.Number().value_or(0);
    // A negative number is raised to 0 before the unsigned multiplication, where it would turn
    // into a huge value; `valid` still sees the original sign.
    const std::uint64_t wattHours = std::max(kWh, 0) * std::uint64_t{KILO};
    const auto sold = base::CheckedAdd(lvlup_soldEnergyWh, wattHours);
    const auto allSold = base::CheckedAdd(lvlup_ALLsoldEnergyWh, wattHours);
    // Both sums are worked out before either count is written, so the counts change together: if
    // one sum overflows, both restart at 0.
    const bool valid = kWh >= 0 && sold && allSold;
    lvlup_soldEnergyWh = valid ? *sold : 0;
    lvlup_ALLsoldEnergyWh = valid ? *allSold : 0;
}

void ShowDaySupply(const Arguments&)
{
    Say(fmt::format("day_supply_procent=\n{}", day_supply_procent), BRIEF_SECONDS);
}

void ToggleDebugText(const Arguments&)
{
    // A setting other than 0 counts as on and goes to 0; 0 goes to 1.
    const int debug = PrefsCache::GetInt("debug") == 0 ? 1 : 0;
    PrefsCache::SetInt("debug", debug);
    Say(fmt::format("debug={}", debug), BRIEF_SECONDS);
}

void FillAllStorage(const Arguments&)
{
    for (const auto [x, y] : ALL_PLACES) {
        const int type = Cell(x, y).c_type;
        if (!IsCellTypeGroup(type, CELL_TYPE_CAPABATTGROUP))
            continue;
        SetCellVar(x, y, GetStorageCapacity(type), -1);
        // This call gets the place but not the amount, so the new charge is stored first.
        SetCapacitorSpriteByCapacity(x, y);
        Cell_go(x, y).SetColor(colors::WHITE);
    }
}

// The variable is a template argument, so each use is a plain function of its own whose address
// fits Command::run.
template <int& variable>
void SetNumber(const Arguments& arguments)
{
    // A missing or unreadable number writes the old value back, so nothing changes.
    variable = arguments.Number().value_or(variable);
}

// RunFrom compares these words exactly with the normalised input, so one written with a capital or
// an underscore would never be found. The lambdas capture nothing, which lets them turn into the
// function pointers that Command holds.
constexpr Command COMMANDS[]{
    {"gpci", [](const Arguments&) { Say(GPCI::gpci.value_or(""), ID_SECONDS); }},
    {"doaction2", OfferAdvertCash},
    {"doaction3", PostFillerNotifications},
    {"doaction4", DoNothing},
    {"doaction5", DoNothing},
    {"deletedoactionelement", DoNothing},
    {"deletenotify", DeleteNotifications},
    {"startquest", StartQuest},
    {"modulesmax", [](const Arguments&) { maintenanceScript::SetStandardHealths(); }},
    {"modulesmin", [](const Arguments&) { maintenance_ModuleHealth.fill(0); }},
    {"modulesrepair", [](const Arguments&) { maintenance_ModuleRepair.fill(0); }},
    {"rotateallgenerators", CrankAllGenerators},
    {"unsentlogs", ShowUnsentLogs},
    {"delunsentlogs", DeleteUnsentLogs},
    {"timespan", SetTickLength},
    {"addcash", AddCash},
    {"givecash", AddCash},
    {"addp", AddPoints},
    {"nosave", SetNoSave},
    {"lvlup", MeetEnergyTarget},
    {"playerlvl", SetNumber<playerLvl>},
    {"lvlupsoldenergykwh", AddSoldEnergy},
    {"daysupplyprocent", ShowDaySupply},
    {"debug2", [](const Arguments&) { DEBUG2 = !DEBUG2; }},
    {"debug", ToggleDebugText},
    {"allscripts", [](const Arguments&) { ShowList(""); }}, // The game ships no script resources.
    {"varliststartidx", [](const Arguments& arguments) { varlistStartIdx = arguments.NonNegativeOr(0); }},
    {"varlist", ListVariables},
    {"varlistp", ListMatchingVariables},
    {"getval", ShowVariable},
    {"setval", SetVariable},
    {"globalcontroller", SetNumber<globalController>},
    {"fillallcapacitors", FillAllStorage},
};

} // namespace

std::span<const Command> DevelopmentCommands()
{
    // The table has static storage, so the span stays valid for the whole run.
    return COMMANDS;
}

} // namespace console
