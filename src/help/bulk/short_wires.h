// The "connect_wire" command: wires of one part.
#pragma once

#include "grid/place.h"

namespace buttonScript::classAdvancedPage {

/// A working source without a wire stands here, one empty place away from something that it may feed.
bool CanTakeShortWire(theGame::Place source);

/// Wires the source to the first such building that takes it. Does nothing when none does.
void LayShortWire(theGame::Place source);

} // namespace buttonScript::classAdvancedPage
