#pragma once

#include "grid/place.h"

/// What the tutorial has the player choose, and where it has them build.
namespace theGame {

// Entries of the build palette.
constexpr int PALETTE_WIRE = 0;
constexpr int PALETTE_CAPACITOR = 2;
constexpr int PALETTE_GENERATOR = 17;

constexpr Place TUTORIAL_GENERATOR_PLACE{26, 25};
constexpr Place TUTORIAL_WIRE_PLACE{27, 25};
constexpr Place TUTORIAL_CAPACITOR_PLACE{28, 25};

} // namespace theGame
