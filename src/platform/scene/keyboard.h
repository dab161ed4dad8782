#pragma once

namespace scene {

/// Gives this frame's keystrokes to the focused input field or the open list, and the rest to the game.
void DispatchKeystrokes();

} // namespace scene
