/*
 * Lets text reach game variables by name. Two constant tables pair each variable's spelling with
 * its typed address; VariablesOf picks a table by class name, and Text and Set then work through
 * the stored pointer. The pointer's type decides how a value is printed and parsed, so no separate
 * type tag is kept. The tables hold addresses and no values: Text shows what the variable holds at
 * that moment, and Set changes the running game directly.
 */
#include "help/console/variable_registry.h"

#include "base/text.h"
#include "game/loop/frame_loop.h"
#include "grid/counters.h"
#include "grid/economy/controller.h"
#include "grid/economy/emissions.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/power/stations.h"
#include "grid/power/storage.h"
#include "grid/progress/day.h"
#include "grid/progress/level.h"
#include "help/console/dev_switches.h"
#include "help/page/settings.h"
#include "help/sectors/sector_overview.h"
#include "minigames/mine/mine_counters.h"
#include "minigames/slots/slot_machine.h"
#include "minigames/tapping/tapping_rules.h"
#include "notify/maintenance/production_cap.h"
#include "notify/tutorial/tutorial.h"
#include "pages/daylight.h"
#include "pages/drawers/rewards.h"
#include "pages/store/store_state.h"
#include "persistence/log/error_log.h"
#include "persistence/save/save_writer.h"
#include "ui/navigation/pages.h"

#include <fmt/core.h>

#include <type_traits>

namespace console {
namespace {

using namespace theGame;
using namespace casinoScript;

// The console name is the spelling in the code, so renaming a variable renames it for the console
// too. The address must fit one of the pointer types of Variable::address; a constant or a
// variable of another type does not compile here.
#define VARIABLE(name) (Variable{#name, &(name)})

// Addresses of global variables are constant expressions, so the table is ready before any
// start-up code runs.
constexpr Variable GAME_VARIABLES[]{
    VARIABLE(VERSION_STABLE),
    VARIABLE(DEBUG2),
    VARIABLE(GLOBAL_TIME_SPAN),
    VARIABLE(activePage),
    VARIABLE(playerCash),
    VARIABLE(playerCoins),
    VARIABLE(playerLvl),
    VARIABLE(gameDay),
    VARIABLE(population_Multiplier),
    VARIABLE(MWh_price),
    VARIABLE(MWh_price_GRID),
    VARIABLE(globalController),
    VARIABLE(globalControllerLoad),
    VARIABLE(globalControllerOff),
    VARIABLE(globalMultiplier),
    VARIABLE(globalMultiplierThreshold),
    VARIABLE(powerLinePowerKiloWatt),
    VARIABLE(powerLineRequiredPowerkW),
    VARIABLE(powerLineRequiredDailyPowerkWh),
    VARIABLE(nowConsumption),
    VARIABLE(day_supply_procent),
    VARIABLE(day_supply_counter),
    VARIABLE(worldCO2_kgpersec),
    VARIABLE(lvlup_nextDayHour),
    VARIABLE(lvlup_startup),
    VARIABLE(lvlup_soldEnergyWh),
    VARIABLE(lvlup_ALLsoldEnergyWh),
    VARIABLE(lvlup_lostEnergyWh),
    VARIABLE(lvlup_co2),
    VARIABLE(soldEnergyWh),
    VARIABLE(totalEarnings),
    VARIABLE(totalProdCO2),
    VARIABLE(playerTimePlay),
    VARIABLE(savedpTimePlay),
    VARIABLE(applicationStartups),
    VARIABLE(spentCoins),
    VARIABLE(CAPACITOR_CAPACITY_WATT_HOURS),
    VARIABLE(BATTERY_CAPACITY_WATT_HOURS),
    VARIABLE(BATTERY_MAX_CURRENT),
    VARIABLE(STATION_MAX_AMPER),
    VARIABLE(batteryOff),
    VARIABLE(managerStore_managerTimer),
    VARIABLE(reward1Hour),
    VARIABLE(rewardDaily),
    VARIABLE(rewardCasino),
    VARIABLE(rewardMinigame),
    VARIABLE(miniGame_highscore),
    VARIABLE(miniGame_totalscore),
    VARIABLE(pagemine_total),
    VARIABLE(pagemine_bar),
    VARIABLE(tutorial_status),
    VARIABLE(quickaccess),
    VARIABLE(moveautoconnect),
    VARIABLE(sunlight),
    VARIABLE(soundOff),
    VARIABLE(quitErrors),
    VARIABLE(debugSaveAllNoSave),
    VARIABLE(timeBetweenSaves),
    VARIABLE(LOG_PATH_FILE),
};

constexpr Variable CASINO_VARIABLES[]{VARIABLE(DEFAULT_PRICE), VARIABLE(PRICE_FACTOR)};

#undef VARIABLE

// Turns text into a value of T, or into nullopt when it is none; the branch is chosen at compile
// time.
template <typename T>
std::optional<T> ReadValue(std::string_view text)
{
    // Case does not matter, so "TRUE" gives true, while "1" or "yes" gives nullopt.
    if constexpr (std::is_same_v<T, bool>) {
        const std::string word = base::AsciiLower(text);
        return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Any text is a valid string, the empty one included, so Set cannot fail on a string
        // variable.
        return std::string(text);
    } else {
        return base::TryParse<T>(text);
    }
}

} // namespace

std::string Variable::Text() const
{
    // fmt prints a bool as "true" or "false", the same words that ReadValue accepts.
    return std::visit([](const auto* value) { return fmt::format("{}", *value); }, address);
}

// Const because the entry itself stays as it is; the variable behind the pointer changes.
bool Variable::Set(std::string_view text) const
{
    return std::visit(
        [text]<typename T>(T* variable) {
            // On failure the variable is assigned its own value, which leaves it unchanged.
            const std::optional<T> value = ReadValue<T>(text);
            *variable = value.value_or(*variable);
            return value.has_value();
        },
        address);
}

// The match is exact, including case. The span points into a static table and stays valid for the
// whole run.
std::span<const Variable> VariablesOf(std::string_view className)
{
    if (className == "theGame")
        return GAME_VARIABLES;
    if (className == "casinoScript")
        return CASINO_VARIABLES;
    return {};
}

} // namespace console
