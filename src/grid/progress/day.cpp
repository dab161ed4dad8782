#include "grid/progress/day.h"

#include "base/date.h"
#include "base/numeric.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/progress/level.h"
#include "notify/notification_text.h"
#include "notify/notifications.h"
#include "notify/quests/daily_quests.h"
#include "pages/drawers/rewards.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/rewards/rewarded_adverts.h"
#include "persistence/save/save_keys.h"
#include "platform/rng.h"
#include "ui/format.h"

#include <cstdlib>

namespace theGame {
namespace {

// Entries of the notification texts.
constexpr int TEXT_DAY_SUMMARY = 0;
constexpr int TEXT_DAY_TITLE = 1;
constexpr int TEXT_FULL_SUPPLY = 2;

/// A day's count of seconds may be off by this much before that is worth a line in the log.
constexpr int DAY_LENGTH_TOLERANCE = 60;
constexpr std::uint64_t SUPPLY_OF_ONE_PERCENT = PREMIUM_SUPPLY_MAX / 100;

/// Today's supply sum as it would be had exactly one day's seconds been counted.
std::uint64_t SupplyOfWholeDay()
{
    if (day_supply_counter <= 0)
        return day_supply_procent;
    return static_cast<std::uint64_t>(static_cast<unsigned __int128>(day_supply_procent) * base::SECONDS_PER_DAY /
                                      static_cast<unsigned>(day_supply_counter));
}

void PostDayNotice(int text, const std::vector<std::string>& arguments)
{
    using namespace notifyScript;
    AddElement(NOTIFY_BLANK, NotifyText(TEXT_DAY_TITLE), NotifyText(text, arguments));
}

void RecordDay(std::uint64_t supply)
{
    Prefs_SetUlong(DayHistoryKey(svp_d, gameDay), supply);
    PrefsCache::SetInt(DayHistoryKey(svp_d_lvl, gameDay), playerLvl);

    const double percent = static_cast<double>(supply) / SUPPLY_OF_ONE_PERCENT;
    PostDayNotice(TEXT_DAY_SUMMARY, {std::to_string(gameDay + 1), FormatDecimal(percent, 2)});
    if (supply >= PREMIUM_SUPPLY_REQ) {
        playerCoins += PREMIUM_SUPPLY_POINTS;
        PostDayNotice(TEXT_FULL_SUPPLY, {std::to_string(PREMIUM_SUPPLY_POINTS)});
    }
}

} // namespace

void NextDay()
{
    if (std::abs(std::int64_t{day_supply_counter} - base::SECONDS_PER_DAY) > DAY_LENGTH_TOLERANCE)
        ToLog("[error] at 0xE8:" + std::to_string(day_supply_counter));

    const bool anySupply = day_supply_procent != 0;
    const std::uint64_t supply = SupplyOfWholeDay();
    if (anySupply)
        RecordDay(supply);
    // A sum without a single counted second cannot tell a full day: it breaks the streak.
    UpdateStreakQuests(day_supply_counter > 0 && supply >= PREMIUM_SUPPLY_REQ);

    day_supply_procent = 0;
    day_supply_counter = 0;
    rewardMinigame = 0;
    rewardDaily = false;
    ++gameDay;

    InsertDailyQuest();
    if (anySupply)
        InsertDailyRewardedAdCashNotify();
}

void InsertDailyRewardedAdCashNotify()
{
    constexpr float CHANCE = 0.4f;
    constexpr float SPREAD = 0.1f;

    if (rng::RangeFloat(0, 1) >= CHANCE)
        return;
    const float cash = rng::RangeFloat(1 - SPREAD, 1 + SPREAD) * static_cast<float>(GetDailyRewardEarnings());
    InsertRewardedAdCashNotify(base::Trunc<int>(cash));
}

} // namespace theGame
