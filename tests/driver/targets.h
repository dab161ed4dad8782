#pragma once

#include "platform/geometry.h"

#include <string_view>

namespace test {

/// Where a target is on the canvas as things stand.
Vec2 Locate(std::string_view target);

/// The same after scrolling or panning it into view. Throws when it is hidden or something else would get the tap.
Vec2 BringIntoReach(std::string_view target);

} // namespace test
