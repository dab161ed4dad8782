#pragma once

// The short wires that show which storage hangs on a tower or a distribution station.
namespace theGame {

/// Creates or removes the stub that leaves (x, y) in direction 1..8.
void UpdateDistributionStationWire(int x, int y, int dir, bool active);
/// Shows on the stubs of all towers whether their batteries are getting a surplus.
void TintTowerStubs(bool charging);

} // namespace theGame
