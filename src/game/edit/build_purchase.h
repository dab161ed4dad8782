#pragma once

#include <cstdint>

// Paying for what the build page has put down.
namespace theGame {

/// What the finish button would charge now.
std::uint64_t GetPurchasePrice();

} // namespace theGame

namespace buttonScript {

/// The last FinishBuyCell was refused.
inline bool FinishBuyCell_denied = false;

/// Whether the player has that much cash; if not, it blinks.
bool CheckCash(std::uint64_t price);

/// Pays for the provisional cells, or connects the drawn wire, and returns to the main page.
void FinishBuyCell();

} // namespace buttonScript
