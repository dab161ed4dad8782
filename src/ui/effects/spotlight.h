#pragma once

#include "platform/scene/object.h"

namespace ui {

/// Points out a card that is too wide to swell much without leaving the screen: it grows a little and shows the
/// outline that the style "spotlit" gives it.
void Spotlight(scene::Object card, bool lit);

} // namespace ui
