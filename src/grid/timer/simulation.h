#pragma once

namespace theGame {

/// Set once the fractions of a kWh that full batteries lose have proved too small to be worth counting.
inline bool blockCalculatingEnhancedPrecisionOnLostEnergy = false;

/// Some capacitor or battery was full in the last second, so the capacitor manager's button asks for attention.
inline bool managercapacitor_do_tickbutton = false;

/// One second of the grid: timers, charging, fuel, wear, demand, income and CO2.
void GlobalCounters();

} // namespace theGame
