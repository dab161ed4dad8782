#pragma once

#include "grid/place.h"
#include "platform/scene/object.h"

// What the main page tells about the place under the crosshair.
namespace theGame {

/// Frame around that place while it is empty; made on first use.
inline scene::Object hoverNode;

/// Shows the frame and the short info line for a place.
void HoverCell(int x, int y);

/// The same once the camera has stayed on the place for a moment, so that a fast pan does not flicker.
void RequestHover(Place place);
/// Each tick: serves that request.
void StepDelayedHover();

} // namespace theGame
