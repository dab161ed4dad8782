#pragma once

#include "platform/geometry.h"

#include <optional>
#include <string_view>

namespace notifyScript {

/// What a notification row is about. The numbers are stored in the notification file and never change.
enum NotifyType : int {
    NOTIFY_BLANK = 0,
    NOTIFY_TEMP_BUTTON = 1,
    NOTIFY_TEMP_BUTTON_NO_CLEARING = 2,
    NOTIFY_TEMP_BUTTON_GREEN = 3,
    NOTIFY_TEMP_BUTTON_ORANGE = 4,
    NOTIFY_STATION_OVERFLOW = 5,
    NOTIFY_CAPACITOR_OVERFLOW = 6,
    NOTIFY_STATION_DAMAGE = 7,
    NOTIFY_BATTERY_DAMAGE = 8,
    NOTIFY_PEAKDEMAND = 9,
    NOTIFY_UNUSED_QUANTITY = 10,
    NOTIFY_UNUSED_SLIDER = 11,
    NOTIFY_QUEST_001_CRANK_CLUSTER = 12,
    NOTIFY_QUEST_REWARD = 13,
    NOTIFY_QUEST_002_MOVE_BUILDING = 14,
    NOTIFY_QUEST_003_CRANK_FIVE_CLUSTERS = 15,
    NOTIFY_QUEST_004_TAP_SCORE_50 = 16,
    NOTIFY_QUEST_005_SLIDE_WIRES = 17,
    NOTIFY_QUEST_006_CRANK_MANY = 18,
    NOTIFY_QUEST_007_LONGEST_WIRE = 19,
    NOTIFY_QUEST_008_TAP_SCORE_500 = 20,
    NOTIFY_QUEST_009_WINNING_SPINS = 21,
    NOTIFY_QUEST_010_BUY_DIESEL = 22,
    NOTIFY_QUEST_011_DISTRIBUTION = 23,
    NOTIFY_QUEST_012_BUY_MANY_DIESELS = 24,
    NOTIFY_RETRIEVED_ENERGY = 25,
    NOTIFY_QUEST_013_FIRST_DIGS = 26,
    NOTIFY_QUEST_014_SELL_YELLOW_CHESTS = 27,
    NOTIFY_QUEST_015_SELL_GREEN_CHESTS = 28,
    NOTIFY_QUEST_016_DIG_MANY = 29,
    NOTIFY_QUEST_017_WHITE_CHEST = 30,
    NOTIFY_QUEST_018_SAVE_SLOTS = 31,
    NOTIFY_QUEST_019_CONNECT_TOWER = 32,
    NOTIFY_QUEST_020_HOLD_CONTROLLER = 33,
    NOTIFY_QUEST_021_CONTROLLER_SECONDS = 34,
    NOTIFY_QUEST_022_POWER_120MW = 35,
    NOTIFY_QUEST_023_REFUEL = 36,
    NOTIFY_QUEST_024_CRANK_120S = 37,
    NOTIFY_QUEST_025_SELL_STORED_200MWH = 38,
    NOTIFY_QUEST_026_MINE_BOMB = 39,
    NOTIFY_QUEST_027_TAP_SCORE_1500 = 40,
    NOTIFY_QUEST_028_BUY_WIND = 41,
    NOTIFY_QUEST_029_POWER_250MW = 42,
    NOTIFY_QUEST_030_SELL_STORED_100MWH = 43,
    NOTIFY_QUEST_031_HOURLY_REWARDS = 44,
    NOTIFY_QUEST_032_CRANK_600S = 45,
    NOTIFY_PLAY_TIME_REWARD = 46,
    NOTIFY_QUEST_033_UPGRADE_MANUAL = 47,
    NOTIFY_QUEST_034_UPGRADE_PLANT = 48,
    NOTIFY_QUEST_035_SPINS = 49,
    NOTIFY_QUEST_036_TAP_ADVANCED = 50,
    NOTIFY_QUEST_037_LINE_POWER = 51,
    NOTIFY_MANUAL_STOP = 52,
    NOTIFY_GENERATOR_STOP = 53,
    NOTIFY_HARDQUIT = 54,
    NOTIFY_OVERPRODCO2 = 55,
    NOTIFY_ENERGYBAR = 56,
    NOTIFY_CONTROLLER_WAS_OFF = 57, ///< during the time away
    NOTIFY_QUEST_038_CLEAN_REPORT = 58,
    NOTIFY_QUEST_039_REMOVE_STORAGE = 59,
    NOTIFY_QUEST_040_MINIGAME_REWARD = 60,
    NOTIFY_QUEST_DAILY_041_HOURLY_REWARDS = 61,
    NOTIFY_CRASH = 62,
    NOTIFY_QUEST_DAILY_042_MINIGAME_REWARD = 63,
    NOTIFY_QUEST_DAILY_043_SELL_CAPACITORS = 64,
    NOTIFY_QUEST_DAILY_044_SPINS = 65,
    NOTIFY_QUEST_DAILY_045_PLAY_TIME = 66,
    NOTIFY_MULTIPLIER_THRESHOLD_WARNING = 67,
    NOTIFY_QUEST_046_REPAIR_MODULE = 68,
    // The streak of fully supplied days.
    NOTIFY_QUEST_DAILY_047_01 = 69,
    NOTIFY_QUEST_DAILY_047_02 = 70,
    NOTIFY_QUEST_DAILY_047_03 = 71,
    NOTIFY_QUEST_DAILY_047_04 = 72,
    NOTIFY_QUEST_DAILY_047_05 = 73,
    NOTIFY_QUEST_DAILY_047_06 = 74,
    NOTIFY_QUEST_DAILY_047_07 = 75,
    NOTIFY_AD_CASH_REWARD = 76,
    NOTIFY_CHANGETIME = 77,
    NOTIFY_CLUE_001 = 78,
};

constexpr int MAX_ELEMENTS = 79;

constexpr bool IsKnownType(NotifyType type)
{
    return type >= 0 && type < MAX_ELEMENTS;
}

/// The look and the rules that all rows of one type share.
struct TypeTraits {
    std::string_view iconName = {};            ///< Empty: no icon.
    bool buttonActive = false;                 ///< The expanded row offers an action.
    std::optional<Color> backgroundColor = {}; ///< None: the row template's colour.
    bool preventFromClearing = false;          ///< The player cannot delete the row.
    bool quantity = false;                     ///< The title is followed by the row's value.
    bool slider = false;                       ///< The row's value is drawn as a progress bar.
    bool onePerPage = false;                   ///< A second row of the type is refused.
};

/// The traits of a known type; throws for any other number.
const TypeTraits& Notify(NotifyType type);

} // namespace notifyScript
