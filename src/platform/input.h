// The pointer and the keys as they stand in the current frame.
#pragma once

#include "platform/geometry.h"

#include <string>
#include <vector>

namespace input {

/// Pixel positions refer to a screen of this size, whatever the window's; the origin is bottom left.
inline constexpr Vec2 REFERENCE_SCREEN{720, 1280};

/// The left mouse button or the first finger. `Down` and `Up` hold for one frame, never the same one.
bool Down();
bool Held(); ///< from the frame of `Down` up to the frame before `Up`
bool Up();
/// This frame's `Up` is not the player's doing, and must not count as a click.
bool Cancelled();

Vec2 Viewport(); ///< the pointer, from (0, 0) bottom left to (1, 1) top right
Vec2 Pixels();   ///< the pointer in reference pixels
Vec2 Canvas();   ///< the pointer in canvas units

struct Touch {
    Vec2 position; ///< in reference pixels
    Vec2 delta;    ///< since the last frame
};
/// The fingers on the screen, oldest first. The mouse is not among them.
const std::vector<Touch>& Touches();

/// Wheel notches of this frame that no list took, positive away from the player (zoom in). The + and - keys count too.
float Wheel();

/// Escape was pressed in this frame and no widget took it.
bool Back();

// ---- For the host and the widgets ----

enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll, Copy, Cut, Paste };

/// A key, or typed text when `text` is not empty.
struct Keystroke {
    Key key = Key::Escape;
    bool shift = false;
    std::string text{};
};

void PostMove(Vec2 viewport);
/// A press beside the canvas, on the bars of a window that is too wide or too high, is dropped.
void PostButton(bool down, Vec2 viewport);
void PostWheel(float notches);
void PostKeystroke(Keystroke keystroke);
void PostTouch(long finger, Vec2 viewport);
void PostTouchEnd(long finger);
/// Lets go of the button and all fingers: a window that is put away never hears of their release.
void CancelPointer();

/// Turns what was posted into this frame's state. A second button change waits for the next frame.
void BeginFrame();
const std::vector<Keystroke>& Keystrokes();
void ConsumeWheel();
/// Passes a keystroke that no widget took on to the game.
void PassToGame(const Keystroke& keystroke);

} // namespace input
