#pragma once

#include "platform/desktop/window.h"

namespace desktop {

/// Posts a mouse, touch or keyboard event to the input layer; other events are left alone.
void PostInput(const SDL_Event& event, const Window& window);

/// Lets the input fields reach the system's clipboard.
void ConnectClipboard();

} // namespace desktop
