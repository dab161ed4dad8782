#pragma once

#include <cstdint>

// The player's lifetime counts.
namespace theGame {

inline std::uint64_t soldEnergyWh = 0;
inline std::uint64_t totalEarnings = 0;
inline std::uint64_t totalProdCO2 = 0; ///< kg
inline int playerTimePlay = 0;         ///< Seconds played in this run.
inline int savedpTimePlay = 0;         ///< Seconds played before it.
inline int applicationStartups = 0;
inline int spentCoins = 0;

} // namespace theGame
