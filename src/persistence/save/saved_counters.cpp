/*
 * Copies the game's global counters to the cached preferences and back through constant tables
 * whose rows pair a save position with the address of a variable. Saving and loading walk the same
 * rows, so a row added to a table is covered by both. Ints and the fields of packed lists are
 * clamped as they are loaded. The cap on sold energy and the default for the day's supply counter
 * come last, because they correct variables that the loops have just filled.
 */
#include "persistence/save/saved_counters.h"

#include "base/text.h"
#include "grid/counters.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/progress/level.h"
#include "help/console/dev_switches.h"
#include "help/sectors/sector_overview.h"
#include "minigames/slots/slot_machine.h"
#include "minigames/tapping/tapping_rules.h"
#include "notify/notifications.h"
#include "pages/drawers/rewards.h"
#include "pages/store/store_state.h"
#include "persistence/clock/packed_date.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/rewards/rewarded_adverts.h"
#include "persistence/save/save_keys.h"
#include "persistence/save/stored_ranges.h"
#include "ui/report_controls.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace theGame {
namespace {

// A row holds an address and not a value, so a save reads what the variable holds at that moment.
template <class T>
struct Counter {
    SavePosition position;
    T* value;
};

constexpr Counter<int> INTS[]{
    {svp_playerCoins, &playerCoins},
    {svp_miniGame_highscore, &miniGame_highscore},
    {svp_miniGame_totalscore, &miniGame_totalscore},
    {svp_lastTip, &lastTip},
    {svp_applicationStartups, &applicationStartups},
    {svp_spentCoins, &spentCoins},
    {svp_reward1Hour, &reward1Hour},
    {svp_rewardCasino, &rewardCasino},
    {svp_rewardMinigame, &rewardMinigame},
    {svp_d_counter, &day_supply_counter},
};

// Loaded at their full 64-bit range; only soldEnergyWh is cut down afterwards.
constexpr Counter<std::uint64_t> TOTALS[]{
    {svp_lvlup_soldEnergyWh, &lvlup_soldEnergyWh},
    {svp_lvlup_lostEnergyWh, &lvlup_lostEnergyWh},
    {svp_lvlup_ALLsoldEnergyWh, &lvlup_ALLsoldEnergyWh},
    {svp_lvlup_co2, &lvlup_co2},
    {svp_soldEnergyWh, &soldEnergyWh},
    {svp_totalEarnings, &totalEarnings},
    {svp_totalProdCO2, &totalProdCO2},
};

constexpr Counter<bool> FLAGS[]{
    {svp_batteryOff, &batteryOff},
    {svp_rewardDaily, &rewardDaily},
};

/// Several ints that share one position.
struct PackedList {
    SavePosition position;
    std::string_view errorCode;
    // The order is the stored order: field i of the saved text belongs to entry i.
    std::span<int* const> values;
};

// Twelve entries, matched by position. Adding or removing one makes Load refuse lists saved with
// the old count; swapping two goes unnoticed and gives each the other's value.
constexpr int* STORE_STATES[]{&managerStore_0, &managerStore_1, &managerStore_2,  &managerStore_3,
                              &managerStore_4, &managerStore_5, &managerStore_6,  &managerStore_7,
                              &managerStore_8, &managerStore_9, &managerStore_10, &managerStore_managerTimer};
constexpr int* REWARD_COUNTS[]{&watchedAds, &casinoSpins, &clickedRewardButton[0], &clickedRewardButton[1],
                               &clickedRewardButton[2]};
constexpr PackedList PACKED_LISTS[]{{svp_managerStore, "0xE5", STORE_STATES}, {svp_watchedAds, "0xE5a", REWARD_COUNTS}};

/// Leaves room to go on adding without wrapping round.
constexpr std::uint64_t MAX_SOLD_ENERGY_WH = 18000000000000000000u;

int HeldInRange(int count)
{
    // A stored 2,147,483,647 comes back as 2,000,000,000, which can still grow by 147,483,647
    // before an int overflows.
    return std::clamp(count, -MAX_STORED_COUNT, MAX_STORED_COUNT);
}

void Save(const PackedList& list)
{
    std::vector<int> values;
    for (const int* value : list.values)
        values.push_back(*value);
    PrefsCache::SetString(GetSavePath(list.position), PackValuesAsString(values, PACKED_VALUE_SEPARATOR));
}

void Load(const PackedList& list)
{
    const std::string key = GetSavePath(list.position);
    // With no saved list the variables keep what they held.
    if (!PrefsCache::HasKey(key))
        return;
    const std::vector<std::string> fields = base::Split(PrefsCache::GetString(key), PACKED_VALUE_SEPARATOR);
    // Checked before anything is assigned, so 11 fields for the twelve store states are logged by
    // their count and change none of them.
    if (fields.size() != list.values.size())
        return ToLog(fmt::format("[error] at {}:02:{}", list.errorCode, fields.size()));
    try {
        for (std::size_t i = 0; i < fields.size(); ++i)
            *list.values[i] = HeldInRange(base::Parse<int>(fields[i]));
    } catch (const std::invalid_argument& error) {
        ToLog(fmt::format("[error] at {}:01:'{}'", list.errorCode, error.what()));
    }
}

void CapSoldEnergy()
{
    // An unsigned 64-bit number ends at 18,446,744,073,709,551,615, so the cap leaves room for
    // about 4.4e17 Wh more.
    if (soldEnergyWh <= MAX_SOLD_ENERGY_WH)
        return;
    // The notice quotes the value that was too large, so it has to come before the assignment
    // below.
    if (!VERSION_STABLE)
        notifyScript::AddElement(notifyScript::NOTIFY_BLANK, "Przepełnienie soldEnergyWh",
                                 fmt::format("Zmienna soldEnergyWh miała wartość {}.", soldEnergyWh));
    soldEnergyWh = MAX_SOLD_ENERGY_WH;
}

/// Older saves did not count the day's seconds: the whole day up to the last save is taken as counted.
void DefaultDaySupplyCounter()
{
    // A last save at 02:00:00 gives 7200.
    day_supply_counter = GetDate(PrefsCache::GetInt(GetSavePath(svp_lastdate))).SecondOfDay();
    if (!VERSION_STABLE)
        ToLog(fmt::format("[i] (default, first startup)day_supply_counter={}", day_supply_counter));
}

} // namespace

void SaveAll_exsavesystemdata()
{
    for (const auto [position, value] : INTS)
        PrefsCache::SetInt(GetSavePath(position), *value);
    for (const auto [position, value] : TOTALS)
        Prefs_SetUlong(GetSavePath(position), *value);
    for (const auto [position, value] : FLAGS)
        Prefs_SetBool(GetSavePath(position), *value);
    for (const PackedList& list : PACKED_LISTS)
        Save(list);
    PrefsCache::SetFloat(GetSavePath(svp_PRICE_FACTOR), casinoScript::PRICE_FACTOR);
}

void LoadAll_exsavesystemdata()
{
    for (const auto [position, value] : INTS)
        *value = HeldInRange(PrefsCache::GetInt(GetSavePath(position)));
    for (const auto [position, value] : TOTALS)
        *value = Prefs_GetUlong(GetSavePath(position));
    for (const auto [position, value] : FLAGS)
        *value = Prefs_GetBool(GetSavePath(position));
    for (const PackedList& list : PACKED_LISTS)
        Load(list);
    casinoScript::PRICE_FACTOR = PrefsCache::GetFloat(GetSavePath(svp_PRICE_FACTOR));
    savedpTimePlay = PrefsCache::GetInt(GetSavePath(svp_playerTimePlay));

    CapSoldEnergy();
    // The key tells a missing counter from one saved as 0. The loop over INTS has assigned
    // day_supply_counter either way, so the default must come after it.
    if (!PrefsCache::HasKey(GetSavePath(svp_d_counter)))
        DefaultDaySupplyCounter();
}

} // namespace theGame
