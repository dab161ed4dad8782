#pragma once

#include "platform/scene/object.h"

namespace mapScript {

/// Our own drawing where there is one, else the system's. A missing flag is logged and comes back empty.
Picture FlagOf(int row);

/// Gives `target` the largest size of the sprite's proportions that fits the box.
void SetSpriteMaxSize(scene::Object target, const Picture& sprite, float maxHeight, float maxWidth);

} // namespace mapScript
