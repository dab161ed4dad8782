// Digging and the drill's heat.
#pragma once

namespace mineScript {

/// Every half second: cools the drill by one step, and redraws the heat bar while the page is open.
void UpdateBarCounter();

} // namespace mineScript
