#pragma once

#include <array>
#include <string_view>

/// What the manager store sells, and what the player has bought there.
namespace theGame {

/// The items in the order of the list.
enum StoreItem : int {
    STORE_MANAGER,
    STORE_CASH_BONUS,
    STORE_PRICE_BONUS,
    STORE_CO2_CUT,
    STORE_CAPACITOR,
    STORE_BATTERY,
    STORE_BATTERY_RELEASE,
    STORE_RESTART_PERIOD,
    STORE_NO_POWER_LOSS,
    STORE_FREE_REGION,
    STORE_FAST_CAPTURE,
    STORE_STATION,
    STORE_STORAGE,
    STORE_CONTROLLER,
    STORE_SPINS,
    STORE_SLOW_MODULES,
    STORE_DISABLE_MODULES,
    STORE_ITEM_COUNT
};

/// In premium points.
inline constexpr std::array<int, STORE_ITEM_COUNT> ManagerStorePrice{1,   2, 2, 10, 4, 4, 30, 1, 200,
                                                                     100, 8, 2, 2,  3, 2, 1,  75};

inline constexpr std::array<std::string_view, STORE_ITEM_COUNT> ManagerStoreTitle{
    "MANAGER",         "...",
    "+50%¢/MWh",       "-10% CO2",
    "+40% CAPACITOR",  "+38% BATTERY",
    "BATTERY RELEASE", "LEVEL UP COUNTER",
    "0 POWER LOSS",    "BEYOND THE HORIZON",
    "FAST CAPTURE",    "+1000A STATION",
    "+10 STORAGE",     "CONTROLLER BAR",
    "+20 SPIN",        "SLOW MODULES",
    "DISABLE MODULES"};

/// Hours that a timed item adds.
inline constexpr int MANAGER_STORE_ADD_TIMER_HOURS = 4;

/// Minutes of income that the cash bonus and the hourly reward pay.
inline constexpr int MANAGER_STORE_ADD_BONUS_CASH_MINUTES = 15;

inline constexpr int CAPACITOR_UPGRADE_MAX_LVL = 13;
inline constexpr int BATTERY_UPGRADE_MAX_LVL = 11;
inline constexpr int STATION_UPGRADE_MAX_LVL = 7;
inline constexpr int STORAGE_UPGRADE_MAX_LVL = 49;

/// Values of `managerStore_8`.
inline constexpr int FAST_CAPTURE_NOT_BOUGHT = 0;
inline constexpr int FAST_CAPTURE_ON = 1;
inline constexpr int FAST_CAPTURE_OFF = 2;

inline int managerStore_managerTimer = 0; ///< Seconds of manager time left.
inline int managerStore_0 = 0;            ///< Seconds until the cash bonus can be bought again.
inline int managerStore_1 = 0;            ///< Seconds of the raised sale price left.
inline int managerStore_2 = 0;            ///< 1 once CO2 was cut in this level-up period.
inline int managerStore_3 = 0;            ///< Capacitor upgrades.
inline int managerStore_4 = 0;            ///< Battery upgrades.
inline int managerStore_5 = 0;            ///< 1 once batteries are freed of their current limit.
inline int managerStore_6 = 0;            ///< 1 once lines lose no power, from the next start on.
inline int managerStore_7 = 0;            ///< Regions that can be taken without cash.
inline int managerStore_8 = 0;            ///< Fast capture.
inline int managerStore_9 = 0;            ///< Station upgrades.
inline int managerStore_10 = 0;           ///< Upgrades of the store of removed buildings.

} // namespace theGame
