#pragma once

#include <cstdint>

namespace theGame {

/// Kilograms of CO2 that the running plants emit each second.
inline int worldCO2_kgpersec = 0;

/// The plant's kg of CO2 per MWh after carbon capture; 0 while it does not run.
int GetCellCO2(int x, int y);
/// Kilograms an hour from all running plants, with those on the grid running at the share `gMultiplier`.
std::uint64_t GetWorldCO2_perhour(double gMultiplier, bool ignore_generators);
/// Works out `worldCO2_kgpersec` and tests the quests that wait for more power.
void ReCalcWorldCO2();

} // namespace theGame
