#pragma once

#include "base/numeric.h"
#include "ui/format.h"
#include "ui/lang/tables.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

/// The pieces that the information pages make their texts of.
namespace pages {

/// The pages' entries of `G_LANG`.
enum Phrase : int {
    TEXT_WIND_SPEED = 6,
    TEXT_GENERATOR = 7,
    TEXT_CAPACITY = 8,
    TEXT_CHARGE = 9,
    TEXT_CHARGING = 10,
    TEXT_FULL = 11,
    TEXT_TIME_TO_FULL = 12,
    TEXT_HOLD_TO_SELL = 13,
    TEXT_SUNLIGHT = 14,
    TEXT_BATTERY_VOLTAGE = 15,
    TEXT_CURRENT = 16,
    TEXT_LINE_VOLTAGE = 17,
    TEXT_TRANSFORMER = 18,
    TEXT_UNIT = 19,
    TEXT_CARBON_CAPTURE = 20,
    TEXT_RAISE_VOLTAGE = 21,
    TEXT_CONNECTED_SOURCES = 22,
    TEXT_POWER = 23,
    TEXT_CO2_EMISSION = 24,
    TEXT_RATED_POWER = 25,
    TEXT_REGIONS = 26,
    TEXT_PRICE = 28,
    TEXT_ABOUT_TOWER = 29,
    TEXT_ABOUT_LOCK = 30,
    TEXT_ABOUT_BURNT_BATTERY = 31,
    TEXT_NO_SOURCE = 32,
    TEXT_NO_WIRE = 33,
    TEXT_NO_RECEIVER = 34,
    TEXT_GRID_NOT_SELLING = 35,
    TEXT_CONNECTED_TO = 36,
    TEXT_ABOUT_WIRE = 37,
    TEXT_CUTS_CO2_BY = 38,
    TEXT_MAX_CURRENT = 39,
    TEXT_LEVEL_UP = varlist::G_LANG_LEVEL_UP,
    TEXT_LEVEL = varlist::G_LANG_LEVEL,
    TEXT_DAY = varlist::G_LANG_DAY,
    TEXT_PEOPLE = 43,
    TEXT_GRID_NOT_SELLING_SHORT = 44,
    TEXT_OVERLOAD_AT = 56,
    TEXT_TOO_FEW_POINTS = varlist::G_LANG_NOT_ENOUGH_POINTS,
    TEXT_WAIT = 69,
    TEXT_PRICE_RAISED = 70,
    TEXT_ALREADY_USED = 71,
    TEXT_TOO_LITTLE_CO2 = 72,
    TEXT_CO2_CUT = 73,
    TEXT_BATTERIES_RELEASED = 74,
    TEXT_RESTART_PENDING = 75,
    TEXT_PERIOD_RESTARTED = 76,
    TEXT_RESTART_TO_APPLY = 77,
    TEXT_FREE_REGION = 78,
    TEXT_LEVEL_UP_BUTTON = 84,
    TEXT_FUEL = 88,
    TEXT_OUT_OF_FUEL = 89,
    TEXT_RUNNING_TIME = 90,
    TEXT_HOLD_TO_REFUEL = 91,
    TEXT_ABOUT_BURNT_STATION = 92,
    TEXT_ABOUT_DISTRIBUTION = 93,
    TEXT_ABOUT_CRANK_UPGRADE = 94,
    TEXT_UPGRADE = 95,
    TEXT_DIRECTIONS = 98,
    TEXT_REPAIR = 100,
    TEXT_FINISH_TUTORIAL = 101,
};

/// The entry in the current language, as it stands and in capitals.
const std::string& Say(Phrase phrase);
std::string Shout(Phrase phrase);

/// "Controller" in the current language.
const std::string& ControllerName();

/// "4.00MW" for 4000 kW. Less than nothing counts as nothing.
std::string Watts(std::integral auto kilowatts)
{
    return theGame::FormatValue(base::Saturate<std::uint64_t>(kilowatts)) + "W";
}

/// "9.00MWh" for 9000 kWh.
std::string WattHours(std::integral auto kilowattHours)
{
    return Watts(kilowattHours) + "h";
}

/// "7 000A"
std::string Amperes(std::int64_t amperes);

/// "02:16:12"; the hours may pass 24.
std::string Duration(std::int64_t seconds);

/// "4.00MW (100%)"
std::string WithPercent(std::string_view amount, std::int64_t percent);

std::string Colored(std::string_view color, std::string_view text);

/// A whole percentage; 0 of nothing.
constexpr std::int64_t Percent(std::int64_t part, std::int64_t whole)
{
    return base::Divide(part * 100, whole);
}

} // namespace pages
