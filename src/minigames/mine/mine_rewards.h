// What the player finds in the shaft.
#pragma once

namespace mineScript {

/// Every second: counts a running drill booster down and ends its effect.
void BoosterSecond();

} // namespace mineScript
