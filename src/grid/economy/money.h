#pragma once

#include <cstdint>

// Cash and premium points.
namespace theGame {

inline std::uint64_t playerCash = 0;
/// What the top panel's counting readout last saw of the cash.
inline std::uint64_t lastupdatedplayerCash = 0;

inline int playerCoins = 0;
/// The points that the player has seen; any beyond these blink in the top panel.
inline int lastupdateCoins = 0;

/// The floating cash text: its ticks left, and the height that it starts from (0 until that is known).
inline int triggerPlayerAddCash = 0;
inline float triggerPlayerAddCashY = 0;
/// Ticks for which the cash stays red.
inline int trigger_highlighcash = 0;

/// Adds cash: without the floating text if `ignore`, without counting it as earnings if `startup`.
void AddPlayerCash(std::uint64_t cash, bool ignore, bool startup);
/// Takes cash, without the floating text if `ignore`. Test the balance first: taking too much is only logged.
void SubtractPlayerCash(std::uint64_t cash, bool ignore);
/// Turns the cash red for a moment: there is not enough.
void HighlightCash();

/// Whether the player has that many points; if not, says so and opens the store.
bool CheckPremiumPoints(int count);
/// Spends points without a test of the balance.
void SubtractPlayerCoins(int coins);
/// Writes the points into the top panel.
void ShowPlayerCoins();

} // namespace theGame
