#pragma once

#include "grid/place.h"
#include "platform/geometry.h"

namespace theGame {

/// Limits of the camera's half-height, in cells.
inline constexpr int CAMERA_ZOOM_MIN = 4;
inline constexpr int CAMERA_ZOOM_MAX = 16;

/// The saved camera size, which the start-up zoom-out eases towards.
inline int camZoom = 5;
/// The start-up zoom-out has ended.
inline bool startup_camera_zoomout = false;

/// The camera's motion per frame, in cells. Zero it to stop a glide.
inline Vec2 touchForce{};

/// The place under the screen centre at the last camera move.
inline Place lastHoverPos{};

/// Sizes the crosshair to the camera's zoom.
void AdjustCrosshair();

/// The place under the screen centre, and the one under the pointer. The second can lie off the board.
Place GetCameraPlace();
Place GetXYFromMousePosition();

/// One frame of the zoom-out that follows the curtain.
void StepStartupZoom();
/// One frame of the wheel's zoom.
void StepWheelZoom();
/// One frame of panning, gliding and pinching.
void StepCamera();
/// The finger has lifted, wherever it was.
void ReleaseCamera();
bool IsPinching();

} // namespace theGame
