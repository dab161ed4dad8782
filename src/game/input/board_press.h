#pragma once

#include "grid/place.h"

namespace theGame {

/// A press on the board is in progress.
inline bool clicked = false;
/// The place last pressed, (0, 0) for a press off the board. It outlives the press: the cell page acts on it.
inline int clicked_pos_x = 0;
inline int clicked_pos_y = 0;

/// A button took this frame's press, so the board ignores it.
inline bool triggerignoreframe = false;

/// Ends the board press and every hold gesture, settling captured energy and bought fuel.
/// Safe to call at any time.
void DeClick();

/// The place last pressed.
inline Place ClickedPlace()
{
    return {clicked_pos_x, clicked_pos_y};
}

/// Restarts the hint that tells the player to hold rather than tap.
void ShowHoldNode();

/// The finger has panned the camera too far for its press to be a tap.
void CancelPressByPan();

/// Reads the pointer once a frame: camera, presses, taps, slides and drags.
void HandleBoardInput();
/// Ends whatever a release ends, on every page.
void HandleRelease();

} // namespace theGame

namespace buttonScript {

/// Seconds of cranking still owed before a wired hand-cranked generator opens its page again.
inline int blockAccessToManualGenerator = 0;

} // namespace buttonScript
