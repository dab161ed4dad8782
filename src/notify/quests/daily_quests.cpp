#include "notify/quests/daily_quests.h"

#include "grid/progress/level.h"
#include "notify/notifications.h"
#include "notify/quests/quests.h"
#include "persistence/prefs_cache.h"

#include <array>

using namespace notifyScript;

namespace theGame {
namespace {

/// The place in the rotation, shared by all save slots.
constexpr const char* ROTATION_KEY = "daiqueran";

constexpr std::array DAILY_QUESTS{NOTIFY_QUEST_DAILY_041_HOURLY_REWARDS, NOTIFY_QUEST_DAILY_042_MINIGAME_REWARD,
                                  NOTIFY_QUEST_DAILY_043_SELL_CAPACITORS, NOTIFY_QUEST_DAILY_044_SPINS,
                                  NOTIFY_QUEST_DAILY_045_PLAY_TIME};
constexpr int DAILY_QUEST_COUNT = DAILY_QUESTS.size();

/// Beyond this level capacitors cannot hold a fair share of the day's demand.
constexpr int CAPACITOR_QUEST_MAX_LEVEL = 25;

/// Longest first, so that a day is not counted again by the quest that it has just started.
constexpr std::array STREAK_QUESTS{NOTIFY_QUEST_DAILY_047_07, NOTIFY_QUEST_DAILY_047_06, NOTIFY_QUEST_DAILY_047_05,
                                   NOTIFY_QUEST_DAILY_047_04, NOTIFY_QUEST_DAILY_047_03, NOTIFY_QUEST_DAILY_047_02,
                                   NOTIFY_QUEST_DAILY_047_01};

void RestartStreak()
{
    for (const NotifyType type : STREAK_QUESTS)
        DeleteElementByType(type);
    StartQuest(NOTIFY_QUEST_DAILY_047_01);
}

void ExtendStreak()
{
    bool running = false;
    for (const NotifyType type : STREAK_QUESTS)
        running |= IncreaseElementVarByType(type, 1);
    if (!running) {
        StartQuest(NOTIFY_QUEST_DAILY_047_01);
        IncreaseElementVarByType(NOTIFY_QUEST_DAILY_047_01, 1);
    }
}

bool SuitsLevel(NotifyType type)
{
    return type != NOTIFY_QUEST_DAILY_043_SELL_CAPACITORS || playerLvl <= CAPACITOR_QUEST_MAX_LEVEL;
}

} // namespace

void UpdateStreakQuests(bool fullSupplyDay)
{
    if (fullSupplyDay)
        ExtendStreak();
    else
        RestartStreak();
}

void InsertDailyQuest()
{
    for (const NotifyType type : DAILY_QUESTS)
        DeleteElementByType(type);
    const int turn = PrefsCache::GetInt(ROTATION_KEY);
    if (turn >= 0 && turn < DAILY_QUEST_COUNT && SuitsLevel(DAILY_QUESTS[turn]))
        StartQuest(DAILY_QUESTS[turn]);
    PrefsCache::SetInt(ROTATION_KEY, turn < DAILY_QUEST_COUNT - 1 ? turn + 1 : 0);
}

} // namespace theGame
