#pragma once

#include <array>
#include <cstdint>

/// The rewards drawer: the hourly, daily and mini-game rewards, and the slot machine's counters.
namespace theGame {

/// Mini-game points that one reward takes.
inline constexpr int REWARD_CASINO_GOAL = 5000;

/// Units of `rewardCasino` that make one free spin, and the count at which they stop accruing.
inline constexpr int CASINO_COUNTER_FACTOR = 60;
inline constexpr int CASINO_COUNTER_MAX = 600;

/// Seconds until the hourly reward is ready again.
inline int reward1Hour = 0;

/// Today's reward has been collected.
inline bool rewardDaily = false;

/// Points from the tapping game and the mine; lost at midnight.
inline int rewardMinigame = 0;

/// Free-spin units; one accrues each second.
inline int rewardCasino = 0;

/// Spins played in all.
inline int casinoSpins = 0;

/// Collections of the hourly, daily and mini-game reward.
inline std::array<int, 3> clickedRewardButton{};

void BuildREWPage();

} // namespace theGame

namespace buttonScript {

// Each does nothing unless its reward is ready.
void Collect1HourReward();
void CollectDailyReward();
void CollectMinigameReward();

/// The cash that one mini-game reward pays.
std::uint64_t GetMiniGameReward();

} // namespace buttonScript
