// The slot machine in the rewards drawer.
#pragma once

#include <cstdint>

namespace casinoScript {

/// The bet at factor 1; it follows the population.
inline std::uint64_t DEFAULT_PRICE = 50;
/// The player's bet factor, 0.5 to 10 in steps of 0.5.
inline float PRICE_FACTOR = 5.0f;

/// Start callback; runs after the scene objects are bound.
void FindReelObjects();

/// Every frame: turns the reels of a running spin.
void CasinoTick();

/// Pays the bet and spins, if the cash and the spin counter allow it.
void StartRoll();
void IncreasePrice();
void DecreasePrice();
/// Opens the manager store at the item that refills the spins.
void LinkToPremium();

/// Enables each bet button unless the factor has reached its end of the range.
void UpdateRollButtons();

} // namespace casinoScript
