#pragma once

namespace theGame {

/// Set once the fractions of a kWh that full batteries lose have proved too small to be worth counting.
inline bool blockCalculatingEnhancedPrecisionOnLostEnergy = false;

/// One second of the grid: timers, charging, fuel, wear, demand, income and CO2.
void GlobalCounters();

} // namespace theGame
