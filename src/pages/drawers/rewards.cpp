/*
 * Fills the rewards drawer and pays out the hourly, daily and minigame rewards. BuildREWPage()
 * derives the text of those buttons, and whether they can be pressed, from the reward variables.
 * Each Collect function checks the same condition itself, marks the reward as taken and only then
 * calls Pay(), which adds the cash and rebuilds the page. In the other order the rebuilt page
 * would still offer the reward.
 */
#include "pages/drawers/rewards.h"

#include "base/date.h"
#include "grid/constants.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "minigames/slots/slot_machine.h"
#include "minigames/tapping/tapping_rules.h"
#include "notify/notifications.h"
#include "notify/quests/quests.h"
#include "pages/drawers/rewards_objects.h"
#include "pages/phrases.h"
#include "pages/store/store_state.h"
#include "persistence/clock/game_clock.h"
#include "ui/sound.h"

#include <fmt/core.h>

using namespace notifyScript;
using namespace pages;
using namespace theGame;
using namespace varlist;

namespace {

/// The drawer's buttons.
enum Button { HOURLY, DAILY, MINIGAME, SPIN };

/// The hourly reward of a grid that earns nothing.
constexpr std::uint64_t REWARD_MONEY_ZERO = 300;

std::uint64_t HourlyReward()
{
    const std::uint64_t earnings = GetEarningsFromMinutes(MANAGER_STORE_ADD_BONUS_CASH_MINUTES);
    return earnings != 0 ? earnings : REWARD_MONEY_ZERO;
}

std::string Offer(std::uint64_t cash)
{
    return "+ " + FormatPrice(cash, true);
}

std::string TimeToMidnight()
{
    // Counts to the end of the clock's current day: 23:59:00 gives 60 seconds, and midnight itself
    // a full day.
    return Duration(base::SECONDS_PER_DAY - ConvertNowTimeToDateTime().SecondOfDay());
}

std::string HourlyText()
{
    if (reward1Hour > 0)
        return Duration(reward1Hour);
    // The warning needs both a zero multiplier and power on the line; without such power the plain
    // offer is shown.
    const bool missesIncome = globalMultiplier == 0 && powerLinePowerKiloWatt != 0;
    return Offer(HourlyReward()) + (missesIncome ? "\nController <color=red>OFF</color>!" : "");
}

std::string DailyText()
{
    if (rewardDaily)
        return TimeToMidnight();
    return fmt::format("{}  <color=#FFDD00>+ {}P</color>", Offer(GetDailyRewardEarnings()), DAILY_REWARD_POINTS);
}

std::string MinigameText()
{
    if (rewardMinigame >= REWARD_CASINO_GOAL)
        return Offer(buttonScript::GetMiniGameReward());
    return fmt::format("<size=60>minigame</size>\n<color=yellow>{}/<size=60>{}</size></color>\n<size=70>{}</size>",
                       rewardMinigame, REWARD_CASINO_GOAL, TimeToMidnight());
}

std::string FreeSpinsText()
{
    // Each CASINO_COUNTER_FACTOR in the counter is one spin, and the remainder is progress towards
    // the next. With a factor of 600, a counter of 1500 shows 2 spins and 600 - 300 = 300 seconds,
    // as 05:00. At the maximum no countdown is shown.
    std::string text = fmt::format("<size=90>{}</size>\n", rewardCasino / CASINO_COUNTER_FACTOR);
    if (rewardCasino < CASINO_COUNTER_MAX) {
        const int seconds = CASINO_COUNTER_FACTOR - rewardCasino % CASINO_COUNTER_FACTOR;
        text += fmt::format("{:02}:{:02}", seconds / base::SECONDS_PER_MINUTE, seconds % base::SECONDS_PER_MINUTE);
    }
    return text;
}

void ShowReward(Button button, bool ready, std::string text)
{
    upPanel_rew_panel_panel_button[button].SetInteractable(ready);
    upPanel_rew_panel_panel_button_text[button].SetText(std::move(text));
    upPanel_rew_panel_panel_button_text2.at(button).SetText(std::to_string(clickedRewardButton.at(button)));
}

void Pay(Button button, std::uint64_t cash)
{
    // Counted before BuildREWPage(), which prints the number on the button.
    ++clickedRewardButton.at(button);
    AddPlayerCash(cash, false, false);
    BuildREWPage();
    Sound(soundCollect);
    upPanel_rew_panel_panel_button[button].SetScale(1);
}

} // namespace

void theGame::BuildREWPage()
{
    ShowReward(HOURLY, reward1Hour <= 0, HourlyText());
    ShowReward(DAILY, !rewardDaily, DailyText());
    ShowReward(MINIGAME, rewardMinigame >= REWARD_CASINO_GOAL, MinigameText());

    // The spin button shows the current bet; its readiness and click count are not touched here.
    upPanel_rew_panel_panel_button_text[SPIN].SetText(FormatPrice(casinoScript::GetBet(), true));
    upPanel_rew_panel_text2.SetText(FreeSpinsText());
    upPanel_rew_panel_text3.SetText(std::to_string(casinoSpins));
}

namespace buttonScript {

void Collect1HourReward()
{
    if (reward1Hour > 0)
        return;
    reward1Hour = base::SECONDS_PER_HOUR;
    Pay(HOURLY, HourlyReward());
    IncreaseElementVarByType(NOTIFY_QUEST_031_HOURLY_REWARDS, 1);
    IncreaseElementVarByType(NOTIFY_QUEST_DAILY_041_HOURLY_REWARDS, 1);
}

void CollectDailyReward()
{
    if (rewardDaily)
        return;
    rewardDaily = true;
    // Stops at the type's largest value instead of wrapping round.
    playerCoins = base::SaturatingAdd(playerCoins, DAILY_REWARD_POINTS);
    Pay(DAILY, GetDailyRewardEarnings());
}

void CollectMinigameReward()
{
    if (rewardMinigame < REWARD_CASINO_GOAL)
        return;
    // Takes off one goal rather than resetting, so a surplus carries over: with a goal of 10, a
    // count of 13 leaves 3.
    rewardMinigame -= REWARD_CASINO_GOAL;
    Pay(MINIGAME, GetMiniGameReward());
    CheckQuest(NOTIFY_QUEST_040_MINIGAME_REWARD);
    CheckQuest(NOTIFY_QUEST_DAILY_042_MINIGAME_REWARD);
}

std::uint64_t GetMiniGameReward()
{
    return base::Trunc<std::uint64_t>(population_Multiplier * REWARD_CASINO_GOAL * GetMiniGameMultiplier());
}

} // namespace buttonScript
