#pragma once

namespace theGame {

/// The area under a demand multiplier that moves in a straight line from `first` to `second` over `seconds`, where
/// nothing above `cap` counts.
double IntegrateCappedDemand(double first, double second, int seconds, double cap);

} // namespace theGame
