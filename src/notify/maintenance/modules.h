#pragma once

#include "platform/geometry.h"

#include <array>
#include <optional>
#include <string_view>

/// The maintenance department: plant modules wear while the grid sells, and teams repair them.
namespace maintenanceScript {

constexpr int MAX_MODULES = 15;
constexpr int MODULE_MAX_HEALTH = 1'080'000;
/// Repair teams that every player has.
constexpr int MAX_TECHNICAL_DEPARTMENT = 12;
/// Health per second that slow wear takes off the wear.
constexpr float SECOND_PERIOD_PREMIUM = 5.0f;

struct ModuleKind {
    std::string_view name;
    std::string_view sprite;
    int repairPeriod; ///< Seconds that one team works.
};

inline constexpr std::array<ModuleKind, MAX_MODULES> MODULES{{
    {"Transformers", "mtransformator", 1500},
    {"Generators", "mgenerator", 4800},
    {"Boilers and Reactors", "mboiler", 2700},
    {"Fans", "mfans", 2400},
    {"Pumps", "mpumps", 1800},
    {"Condensors", "mcondenser", 3000},
    {"Transport and Delivery of Fuel", "mtransport", 900},
    {"Precipitator and Filters", "mfilters", 1800},
    {"High-voltage Network", "mhigh", 4500},
    {"Low-voltage Network", "mlow", 600},
    {"Emergency and Safety", "msafety", 3600},
    {"Sensors and Computers", "msensors", 2100},
    {"High Pressure Turbines", "mturbines", 3900},
    {"Intermediate Pressure Turbines", "mturbines", 3300},
    {"Low Pressure Turbines", "mturbines", 4200},
}};

/// Per module: its button shows the count of its teams rather than its icon. The rules clear it where that count
/// can have changed, and the next recolouring then redraws the button.
inline std::array<bool, MAX_MODULES> module_lastCheckNotRepair{};

/// Gives every module the health it has in a new game.
void SetStandardHealths();

/// False while the player has switched wear off in the store.
bool IsWearEnabled();

/// Wears the modules and runs the repair timers for `seconds`. `controller` says whether the grid sold in that time
/// and `movingSecondPeriod` how much slow wear helped; left out, both are taken from the game as it is now.
void GlobalCounters(int seconds, std::optional<bool> controller = std::nullopt,
                    std::optional<float> movingSecondPeriod = std::nullopt);

int GetTotalEmployeesCount();
int GetFreeEmployeesCount();
bool IsUnderRepair(int module);
/// Teams at work on a module.
int GetCurrentRepairEmployeesCount(int module);
/// Seconds until the module's next team is released; 0 when idle.
int GetModuleRepairRemainingTime(int module);
/// The module that releases a team soonest, if any is under repair.
std::optional<int> NextRepairToEnd();

/// Sends one more team to a module. False when no team is free.
bool SendRepairTeam(int module);
/// Calls a module's teams back, taking their gain with them. False when none was at work.
bool CancelRepair(int module);
/// Every module is as new and every team free.
void RepairAllModules();

/// The colour of a module's health band.
Color GetModuleIndicatorColor(int module);
/// Worn enough to be worth a team.
bool IsModuleDamaged(int module);
/// Worn out and unattended, so that it lowers the production cap.
bool IsModuleFailing(int module);
/// So many modules are badly worn that the premium repair is offered.
bool IsPremiumRepairOffered();

/// A damaged module is unattended while a team is free.
bool AnyModuleRequireRepair();
/// The colour of the worst unattended damaged module; white when there is none.
Color GetMostDamagedModuleColor();

} // namespace maintenanceScript

namespace theGame {

/// May exceed full health while a repair runs, because a team's gain is added when it sets out.
inline std::array<int, maintenanceScript::MAX_MODULES> maintenance_ModuleHealth{};
/// Seconds of repair left; each team adds one period.
inline std::array<int, maintenanceScript::MAX_MODULES> maintenance_ModuleRepair{};

} // namespace theGame
