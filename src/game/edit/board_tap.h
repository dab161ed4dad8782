#pragma once

#include "platform/scene/object.h"

namespace theGame {

/// Cell id last served by fast capture or fast refuel, so that a second tap opens its page; 0 for none.
inline int lastFastCapture = 0;

/// Frame around the empty place under the crosshair; made on first use.
inline scene::Object hoverNode;

/// A tap on the board, handled by the open page. Taps off the board or behind the curtain are ignored.
void OnClickCell(int x, int y);

/// Shows the hover frame and the short info line for the place under the crosshair.
void HoverCell(int x, int y);

} // namespace theGame
