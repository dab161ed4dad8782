#pragma once

#include <array>

namespace theGame {

/// Small counters and switches of several features, saved together. Slots from 10 on are reserved.
inline std::array<int, 20> sv20ints{};

constexpr int SV20INTS_MAINTENANCE_ADDITIONAL_TEAMS = 0;
constexpr int SV20INTS_PAGEMINE_GREENPOPTOTAL = 1;
constexpr int SV20INTS_TOTAL_FORESTS = 2;          ///< Forests cleared.
constexpr int SV20INTS_MANAGER_SLOWMODULES = 3;    ///< Seconds of slow wear left.
constexpr int SV20INTS_AD_COOLDOWN = 4;            ///< Seconds until the next advert.
constexpr int SV20INTS_MANAGER_DISABLEMODULES = 5; ///< 0: no wear; 1: wear; 2: wear, and the switch was never bought.
constexpr int SV20INTS_EXPANDED_FASTSWITCH = 6;
constexpr int SV20INTS_MORE_THAN_1T_CASH = 7;
constexpr int SV20INTS_MOVE_MANUAL_SECONDS = 8; ///< Seconds spent cranking.
constexpr int SV20INTS_QUEST_COUNT = 9;         ///< Quests ever started.

} // namespace theGame
