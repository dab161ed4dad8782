// Buying and trading gems, on the statistics panel.
#pragma once

namespace mineScript {

/// A full set of gems is traded for a purple gem, not for a white chest.
inline bool exchangingGemsToPurple = false;

/// Moves the highlight to a kind of gem.
void SelectInfoForGem(int kind);

/// Asks whether to buy a gem of the selected kind for premium points.
void GetGems();
/// The player agreed.
void BuyGem();

/// Switches what a full set is traded for.
void GetGemPurple();
/// Trades a full set, or shows which kinds are missing.
void ExchangeWhiteChest();

/// Claims the purple gem for a thousand dug cells.
void GetPurple();

/// Every step: animates the gems' part of the open panel. `step` counts the steps of the second.
void StepGems(int step);

} // namespace mineScript
