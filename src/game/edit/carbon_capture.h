#pragma once

#include <array>

namespace theGame {

/// Turns a carbon-capture unit towards its plant.
void SetSpriteCCSByDirection(int x, int y);

/// Works on the units of the plant at (x, y), on all four sides or only in `onedirection`.
/// Without `allowcreate` it counts and returns {free places, attached units}; with it, it fills the free
/// places (`create`) or removes the attached units, and returns zeros.
std::array<int, 2> GetAvailableAndCreatedCCSInCell(int x, int y, bool allowcreate, bool create, int onedirection);

/// Re-tints the units that serve the plant at (x, y).
void UpdateAttachedCCSColor(int x, int y);

} // namespace theGame
