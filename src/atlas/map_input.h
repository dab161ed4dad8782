// Dragging, pinching and wheeling the map. Clicks on countries are delivered earlier in the same frame.
#pragma once

#include "platform/geometry.h"

namespace mapScript {

/// A press that has moved by less than this many map units is a tap.
constexpr float TOUCH_DISTANCE_CLICK = 2;

/// How far the current press has dragged the map, start to end.
inline Vec2 touchDistance;
/// This press tapped a country or became a pinch, so its release must not close the board.
inline bool oce_antiglitchTick = false;

/// A press has begun on the page. Others, such as one on a drawer that lies over it, leave the map alone.
void NotePressOnPage();
void ForgetPress();

/// Every frame while the page is shown.
void StepMapInput();

} // namespace mapScript
