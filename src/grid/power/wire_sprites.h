#pragma once

#include "platform/picture.h"

namespace theGame {

/// How a wire part is drawn.
struct WireSprite {
    Picture sprite;
    bool rotation = false; ///< Turned a quarter.
    bool flipx = false;
    bool flipy = false;
};

/// The look of a part whose `c_var` is `dir` (entry direction * 10 + exit direction); no sprite for a one-digit code.
WireSprite GetSpriteWireByDirection(int dir);
/// The thickness class 1..5 of a wire that carries this current.
int GetWireSpriteByAmps(int amps);
/// Draws all parts of the wire in class 1..5; -1 takes the class of its present load.
void SetWireSpriteByAmps(int wire_id, int wiresprite);

/// Gives a working station the sprite with the arrow that shows its outgoing wire.
void SetStationArrowSprite(int x, int y);
/// Takes the arrow away again.
void ClearStationArrowSprite(int x, int y);
/// Whether the station shows the arrow.
bool GetStationArrowSprite(int x, int y);

} // namespace theGame
