#pragma once

#include "platform/scene/object.h"

namespace ui {

/// Keeps a text readable over the board: its sibling "<name>Plate" is sized to the text and shown only with it.
/// The size that the scene gives the plate is the margin; its pivot should be the text's alignment.
void AttachBackdrop(scene::Object label);

} // namespace ui
