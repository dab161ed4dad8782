#pragma once

#include <cstdint>

// The numbers that balance the game.
namespace theGame {

/// From Wh to kWh to MWh, and from kW to MW.
inline constexpr int KILO = 1000;

// Levels and upgrades

/// The last level that the game's balance was made for. It is no cap: the player can go on.
inline constexpr int MAX_LEVEL = 34;
inline constexpr float C_UPGRADE_FACTOR = 1.403f; ///< Capacitor capacity, per upgrade.
inline constexpr float B_UPGRADE_FACTOR = 1.38f;  ///< Battery current, per upgrade.

// Storage. A capacitor counts its charge in units of 10 Wh, a battery in kWh.

inline constexpr int DEFAULT_CAPACITOR_MULTIPLIER = 100; ///< Units per kWh.
inline constexpr int DEFAULT_CAPACITOR_MULTIPLIER2 = 10; ///< Wh per unit.
inline constexpr int DEFAULT_CAPACITOR_MULTIPLIER3 = 36; ///< kW that charge one unit a second.
inline constexpr int DEFAULT_BATTERY_MULTIPLIER = 1;
inline constexpr int DEFAULT_BATTERY_MULTIPLIER2 = 1000;
inline constexpr int DEFAULT_BATTERY_MULTIPLIER3 = 3600;
inline constexpr float DEFAULT_BATTERY_MULTIPLIER4 = 3.6f; ///< kW that deliver one Wh a second.
inline constexpr int CAPACITOR_START_CAPACITY_WATT_HOURS = 900000;
inline constexpr int CAPACITOR_MIN_CAPTURE = 10; ///< The least charge that a hold can capture.
/// The shares of a capacity behind the _4PROCENT and _20PROCENT values. The first really is 8 %.
inline constexpr float SHARE_4PROCENT = 0.08f;
inline constexpr float SHARE_20PROCENT = 0.2f;
inline constexpr int START_STORAGE_CAPACITY = 10; ///< Of the store of removed elements.
inline constexpr int CAPACITOR_kiloVOLTAGE = 2;
inline constexpr int BATTERY_STARTUP_kiloVOLTAGE = 3;
inline constexpr int BATTERY_MAX_kiloVOLTAGE = 306;
inline constexpr int BATTERY_START_AMPERE = 7000;

// Stations and lines

inline constexpr int POWER_LINE_kiloVOLTAGE = 110; ///< Of a level-1 tower; each level doubles it.
inline constexpr int POWER_line_MAXkiloVOLTAGE = 1760;
inline constexpr int STATION_STARTUP_MAX_AMPER = 7000;
inline constexpr int STATION_HIGH_MAX_AMPER = 28000;
inline constexpr int STATION_GRAND_MAX_AMPER = 305000;
inline constexpr int STATION_OVER_SECONDS = 6;
inline constexpr int SYSTEM_MARK_STATION_OVER = 2;
/// An overloaded station's `c_var` is its amps plus its kV times this.
inline constexpr int STATION_OVER_KILOVOLT_FACTOR = 1000000;
/// Share of its power that a wire keeps from one cell to the next, until the store lifts the loss.
inline constexpr float STANDARD_POWER_LOSS = 0.995f;
inline constexpr int MIN_POWER = 200; ///< Less than this many kW crosses a wire without loss.
inline constexpr int ZERO_POWER = 1;  ///< Marks a generator that is connected but delivers nothing.
inline constexpr int ZERO_POWER_4X = 4;

// Plants

inline constexpr int CCS_REDUCE_KG = 140;           ///< kg per MWh that each carbon-capture unit removes.
inline constexpr float CCS_POWER_REDUCE = 0.1f;     ///< Share of the plant's power that each unit takes.
inline constexpr int SOLAR_POWER_KILOWATTS = 20571; ///< At noon. The plant delivers the day's mean at all hours.
inline constexpr int GENERATOR_MAX_TANK = 25200;    ///< Fuel counts in seconds.
inline constexpr int GENERATOR_MAX_TANK_16PROCENT = 4032;
inline constexpr int GENERATOR_MAX_TANK_START = 3600;
inline constexpr float GENERATOR_TANK_LITER_COST = 0.01f;
inline constexpr int GENERATOR_TANK_FACTOR = 6;
inline constexpr int GENERATOR_MAX_TANK_1DOLLAR_PROCENT = 600;
inline constexpr int MOVE_MANUAL_MAX = 200;
inline constexpr int MANUAL_GENERATOR_POINT1 = 100;
inline constexpr int MANUAL_LEVEL2_COST = 25;
inline constexpr int MINIMAL_MOVE_MANUAL_BEFORE_UPDATE = 180;
inline constexpr int FOREST_SPAWN_RATIO = 345600; ///< Seconds away after which every empty place is a forest.
inline constexpr std::uint64_t FOREST_CASH = 50;

// Economy and progression

inline constexpr const char* MCHAR = "¢";
/// Cash for a MWh from storage: as a rule, and while the store's price bonus lasts.
inline constexpr int MWh_price_primary = 100;
inline constexpr int MWh_price_raised = 150;
inline constexpr int START_MONEY = 50;
inline constexpr int START_POPULATION = 400000;
inline constexpr float PROCENT_UPTIME = 0.99f; ///< Share of the daily demand that a level-up takes.
inline constexpr int MAX_CO2 = 2000;
/// The highest CO2 figure shown, per MWh or in percent above the limit; it also stands for one without bound.
inline constexpr int MAX_CO2_DOUBLED = 9999;
/// The CO2 per MWh of a period that has sold nothing: it has no bound.
inline constexpr int CO2_PER_MWH_OF_NOTHING_SOLD = MAX_CO2_DOUBLED;
/// What one fully supplied second adds to the day's supply sum.
inline constexpr std::uint64_t FULL_SUPPLY_SECOND = 10000000;
inline constexpr std::uint64_t PREMIUM_SUPPLY_REQ = 863860000000;
inline constexpr std::uint64_t PREMIUM_SUPPLY_MAX = 864000000000;
inline constexpr int PREMIUM_LVLUP_POINTS = 2;
inline constexpr int PREMIUM_SUPPLY_POINTS = 2;
inline constexpr int DAILY_REWARD_POINTS = 2;
inline constexpr int BATTERY_REPAIR_PRICE = 2;
inline constexpr int BACKUP_PRICE = 10;
inline constexpr int SETTIME_PRICE = 5;
inline constexpr int GLOBAL_CONTROLLER_MAX = 86340; ///< 23 h 59 min.
inline constexpr int GLOBAL_CONTROLLER_MAX_90P = 77706;
inline constexpr int GLOBAL_CONTROLLER_LOAD_MAX = 14400;
inline constexpr int GLOBAL_CONTROLLER_LOAD_MULTIPLIER = 10;
inline constexpr int MAX_SAVE_VARSINGLE = 93;
inline constexpr int MAX_SAVE_VAR = 74805200;
inline constexpr int ONE_YEAR_SECONDS = 31536000;

} // namespace theGame
