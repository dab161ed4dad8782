/*
 * Keeps the rules of wear and repair over two arrays, health and seconds of repair left per
 * module. GlobalCounters moves both forward; SendRepairTeam adds a period and its gain together,
 * and CancelRepair takes back the gain of the teams still counted. No list of teams exists: the
 * number at work and the time to the next release are derived from the timer and the module's
 * period, and free teams are the total less those at work. Changes to a team count are passed to
 * the buttons through `module_lastCheckNotRepair`.
 */
#include "notify/maintenance/modules.h"

#include "base/numeric.h"
#include "grid/economy/controller.h"
#include "notify/saved_ints.h"

#include <algorithm>
#include <cstdint>

using namespace theGame;

namespace maintenanceScript {
namespace {

/// Health lost in a second of selling.
constexpr int SECOND_PERIOD = 10;
/// A team makes up for this many times the wear of its own working time.
constexpr int MODULE_REPAIR_STANDARD_GAIN = 8;
/// A new module would outlast this many repair periods, within the bounds of 85 % and full health.
constexpr int MODULE_HEALTH_STANDARD_FACTOR = 60;
/// More badly worn modules than this bring up the premium repair.
constexpr int PREMIUM_OFFER_MODULES = 7;

// Dividing first is exact here: one percent is 10,800, so 85 % is 918,000.
constexpr int HealthOf(int percent)
{
    return MODULE_MAX_HEALTH / 100 * percent;
}

constexpr int START_MIN_HEALTH = HealthOf(85);
constexpr int DAMAGED_HEALTH = HealthOf(80);
constexpr int BADLY_WORN_HEALTH = HealthOf(40);
constexpr int FAILING_HEALTH = HealthOf(20);

struct HealthBand {
    int upTo;
    Color color;
};

// Must stay in ascending order, because the first band that reaches the health wins. Half health,
// 540,000, passes the 40 % band and takes the yellow of 60 %; above 92 % no band fits and the
// colour is white.
constexpr HealthBand HEALTH_BANDS[] = {
    {FAILING_HEALTH, colors::RED},   {BADLY_WORN_HEALTH, {1, 0.5f, 0}}, {HealthOf(60), colors::YELLOW},
    {DAMAGED_HEALTH, colors::GREEN}, {HealthOf(92), {0.65f, 1, 0.65f}},
};

int RepairPeriod(int module)
{
    return MODULES.at(module).repairPeriod;
}

int GainPerTeam(int module)
{
    // For a period of 600 this is 48,000, eight times the 6,000 that normal wear takes in that
    // time.
    return MODULE_REPAIR_STANDARD_GAIN * SECOND_PERIOD * RepairPeriod(module);
}

void LoseHealth(int module, std::int64_t loss)
{
    int& health = maintenance_ModuleHealth.at(module);
    // The 64-bit loss is added with saturation and the result stops at 0, so a long catch-up
    // cannot wrap round.
    health = std::max(base::SaturatingAdd(health, -loss), 0);
}

/// A team is released in the second after the timer stood at a whole number of periods; the button shows it then.
void NoteReleasedTeam(int module)
{
    const int timer = maintenance_ModuleRepair.at(module);
    // A timer of 0 also divides evenly. Without the first test a finished module would lose its
    // flag before the recolouring had put its icon back.
    if (timer >= 1 && timer % RepairPeriod(module) == 0)
        module_lastCheckNotRepair.at(module) = false;
}

void RunRepairTimer(int module, int seconds)
{
    int& timer = maintenance_ModuleRepair.at(module);
    timer = base::SaturatingAdd(timer, -std::int64_t{seconds});
    // Health above full is cut only when the timer passes 0. A timer that lands on 0 is left for
    // the next call, which takes it to -1 and then caps the health.
    if (timer < 0) {
        timer = 0;
        maintenance_ModuleHealth[module] = std::min(maintenance_ModuleHealth[module], MODULE_MAX_HEALTH);
    }
}

/// Of the modules that `qualifies` accepts, the first with the lowest `measure`.
std::optional<int> LowestModule(bool (*qualifies)(int), int (*measure)(int))
{
    std::optional<int> lowest;
    for (int module = 0; module < MAX_MODULES; ++module) {
        // The strict comparison keeps the earlier module when two are equal.
        if (qualifies(module) && (!lowest || measure(module) < measure(*lowest)))
            lowest = module;
    }
    return lowest;
}

std::optional<int> MostDamagedIdleModule()
{
    return LowestModule([](int module) { return IsModuleDamaged(module) && !IsUnderRepair(module); },
                        [](int module) { return maintenance_ModuleHealth[module]; });
}

} // namespace

void SetStandardHealths()
{
    for (int module = 0; module < MAX_MODULES; ++module) {
        const int health = MODULE_HEALTH_STANDARD_FACTOR * SECOND_PERIOD * RepairPeriod(module);
        // A period of 1500 gives 900,000, which is raised to 918,000; from 1800 upwards a module
        // starts at full health.
        maintenance_ModuleHealth[module] = std::clamp(health, START_MIN_HEALTH, MODULE_MAX_HEALTH);
    }
}

bool IsWearEnabled()
{
    return sv20ints[SV20INTS_MANAGER_DISABLEMODULES] != 0;
}

void GlobalCounters(int seconds, std::optional<bool> controller, std::optional<float> movingSecondPeriod)
{
    const bool selling = controller.value_or(globalControllerOff == 0 && globalController > 0);
    const float relief =
        movingSecondPeriod.value_or(sv20ints[SV20INTS_MANAGER_SLOWMODULES] > 0 ? SECOND_PERIOD_PREMIUM : 0.0f);
    // Sixty seconds cost 600 health, or 300 with the slow-wear relief of 5.
    const int wear = base::Trunc<int>(static_cast<float>(seconds) * (SECOND_PERIOD - relief));
    for (int module = 0; module < MAX_MODULES; ++module) {
        if (selling && IsWearEnabled())
            LoseHealth(module, wear);
        // A longer span is a catch-up, after which every button is redrawn anyway.
        if (seconds == 1)
            NoteReleasedTeam(module);
        // Outside the test for selling, so repairs go on while the grid is idle. It follows
        // NoteReleasedTeam, which needs the timer as it stood before this second.
        RunRepairTimer(module, seconds);
    }
}

int GetTotalEmployeesCount()
{
    return base::SaturatingAdd(sv20ints[SV20INTS_MAINTENANCE_ADDITIONAL_TEAMS], MAX_TECHNICAL_DEPARTMENT);
}

int GetFreeEmployeesCount()
{
    int busy = 0;
    for (int module = 0; module < MAX_MODULES; ++module)
        busy += GetCurrentRepairEmployeesCount(module);
    return base::SaturatingAdd(GetTotalEmployeesCount(), -busy);
}

bool IsUnderRepair(int module)
{
    return maintenance_ModuleRepair.at(module) > 0;
}

int GetCurrentRepairEmployeesCount(int module)
{
    // Rounds up, so a team in mid-period still counts: with a period of 600, 601 seconds mean two
    // teams and 600 mean one.
    return IsUnderRepair(module) ? (maintenance_ModuleRepair[module] - 1) / RepairPeriod(module) + 1 : 0;
}

int GetModuleRepairRemainingTime(int module)
{
    // Taking 1 off and adding it back gives 1 to 600 for a period of 600. A plain remainder would
    // show 0 at the start of each full period.
    return IsUnderRepair(module) ? (maintenance_ModuleRepair[module] - 1) % RepairPeriod(module) + 1 : 0;
}

std::optional<int> NextRepairToEnd()
{
    return LowestModule(IsUnderRepair, GetModuleRepairRemainingTime);
}

bool SendRepairTeam(int module)
{
    if (GetFreeEmployeesCount() <= 0)
        return false;
    maintenance_ModuleRepair.at(module) = base::SaturatingAdd(maintenance_ModuleRepair[module], RepairPeriod(module));
    // The whole gain is credited at once and may lift health above full until the timer has run
    // out.
    maintenance_ModuleHealth[module] = base::SaturatingAdd(maintenance_ModuleHealth[module], GainPerTeam(module));
    module_lastCheckNotRepair[module] = false;
    return true;
}

bool CancelRepair(int module)
{
    if (!IsUnderRepair(module))
        return false;
    // Has to come before the timer is emptied, as the team count is read from it. With a period of
    // 600 and 700 seconds left, two teams count and 96,000 is taken, although one has already
    // worked for a while; teams released earlier keep their gain.
    LoseHealth(module, std::int64_t{GainPerTeam(module)} * GetCurrentRepairEmployeesCount(module));
    maintenance_ModuleRepair[module] = 0;
    // Set although no team is left: it tells the recolouring that the button still shows a count
    // and needs its icon back.
    module_lastCheckNotRepair[module] = true;
    return true;
}

void RepairAllModules()
{
    maintenance_ModuleRepair.fill(0);
    maintenance_ModuleHealth.fill(MODULE_MAX_HEALTH);
}

Color GetModuleIndicatorColor(int module)
{
    for (const HealthBand& band : HEALTH_BANDS) {
        if (maintenance_ModuleHealth.at(module) <= band.upTo)
            return band.color;
    }
    return colors::WHITE;
}

bool IsModuleDamaged(int module)
{
    return maintenance_ModuleHealth.at(module) <= DAMAGED_HEALTH;
}

bool IsModuleFailing(int module)
{
    // A team at work is enough to clear the failing state, however low the health still is.
    return maintenance_ModuleHealth.at(module) <= FAILING_HEALTH && !IsUnderRepair(module);
}

bool IsPremiumRepairOffered()
{
    // Strictly more than seven, so the offer needs at least 8 of the 15 modules. Those under
    // repair count too.
    return std::ranges::count_if(maintenance_ModuleHealth, [](int health) { return health <= BADLY_WORN_HEALTH; }) >
           PREMIUM_OFFER_MODULES;
}

bool AnyModuleRequireRepair()
{
    // Both halves matter: damage without a free team gives false, since the player could not act
    // on it.
    return MostDamagedIdleModule() && GetFreeEmployeesCount() > 0;
}

Color GetMostDamagedModuleColor()
{
    const std::optional<int> module = MostDamagedIdleModule();
    return module ? GetModuleIndicatorColor(*module) : colors::WHITE;
}

} // namespace maintenanceScript
