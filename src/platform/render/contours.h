#pragma once

#include "platform/picture.h"
#include "platform/render/handles.h"

#include <span>

namespace render {

/// Draws a picture of that size into the square from (0, 0), its top left corner, to (1, 1).
void DrawContours(cairo_t* cr, Vec2 size, std::span<const Contour> contours);

} // namespace render
