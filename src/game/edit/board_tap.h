#pragma once

namespace theGame {

/// Cell id last served by fast capture or fast refuel, so that a second tap opens its page; 0 for none.
inline int lastFastCapture = 0;

/// A tap on the board, handled by the open page. Taps off the board or behind the curtain are ignored.
void OnClickCell(int x, int y);

} // namespace theGame
