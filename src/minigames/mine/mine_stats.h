// The mine's statistics panel and its gems.
#pragma once

namespace mineScript {

/// The player agreed to buy a gem of the selected kind for premium points.
void BuyGem();

} // namespace mineScript
