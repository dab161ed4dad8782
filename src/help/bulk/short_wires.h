// The "connect_wire" command: wires of one part.
#pragma once

#include "grid/place.h"

#include <span>

namespace buttonScript::classAdvancedPage {

/// A source without a wire stands here, one empty place away from something that it may feed.
bool CanTakeShortWire(theGame::Place source);

/// Buys a wire of one part from each source to such a building, as the build page would, and comes back to the
/// command panel afterwards.
void LayShortWires(std::span<const theGame::Place> sources);

} // namespace buttonScript::classAdvancedPage
