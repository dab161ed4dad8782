#pragma once

#include "platform/scene/object.h"

#include <array>

namespace theGame {

// The wire being drawn on the build page; -1 means not chosen.

/// Its source, or the plant that carbon-capture units are being placed for.
inline std::array<int, 2> createwire_sourcepos{-1, -1};
/// Its last part, and the direction in which the wire entered it.
inline std::array<int, 3> createwire_lastpos{-1, -1, -1};
inline std::array<int, 2> createwire_destpos{-1, -1};
/// The stub from the source to the first part.
inline scene::Object createwire_tempsprite;

/// Draws a wire part from its direction code.
void SetSpriteWireByDirection(int x, int y);

} // namespace theGame
