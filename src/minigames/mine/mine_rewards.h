// Collecting what the player finds in the shaft.
#pragma once

namespace mineScript {

/// Seconds of drill booster left. It is not saved.
inline int booster_active = 0;

/// A tap on the chest or gem in a cell.
void GetReward(int idx);

/// Turns a cell into an opened chest.
void SetRewardTaken(int idx);

/// Speeds the drill up for a while, or for that much longer.
void GiveBooster();

/// Every second, on any page: counts a running drill booster down.
void BoosterSecond();

} // namespace mineScript
