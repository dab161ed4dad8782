// The slot machine in the rewards drawer.
#pragma once

#include <cstdint>

namespace casinoScript {

inline constexpr float PRICE_FACTOR_PRIMARY = 5;
inline constexpr float PRICE_FACTOR_MIN = 0.5f;
inline constexpr float PRICE_FACTOR_MAX = 10;

/// The bet at factor 1; it follows the population.
inline std::uint64_t DEFAULT_PRICE = 50;
/// The player's bet factor, in steps of 0.5.
inline float PRICE_FACTOR = PRICE_FACTOR_PRIMARY;

/// The cash that a spin costs.
std::uint64_t GetBet();

/// Start callback; runs after the scene objects are bound.
void FindReelObjects();

/// Every frame: turns the reels of a running spin.
void CasinoTick();

/// Pays the bet and spins, if the cash and the spin counter allow it.
void StartRoll();
/// Runs a spin to its end at once, and pays it.
void FinishRoll();
void IncreasePrice();
void DecreasePrice();
/// Opens the manager store at the item that refills the spins.
void LinkToPremium();

/// Enables the buttons while the reels rest; a bet button only until the factor has reached its end of the range.
void UpdateRollButtons();

} // namespace casinoScript
