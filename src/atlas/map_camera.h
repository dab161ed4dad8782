// The atlas has no camera of its own: the map panel's position is the pan, and its scale the zoom.
#pragma once

#include "platform/geometry.h"

namespace mapScript {

/// Half the panning range at zoom 1.
constexpr float CAMERA_BORDER_X = 68.75f;
constexpr float CAMERA_BORDER_Y = 9.1937f;
constexpr float CAMERA_ZOOM_MIN = 0.83f;
constexpr float CAMERA_ZOOM_MAX = 14;

/// Half the map panel's size, measured at the first opening.
inline Vec2 CAMERA_CONTENT_DELTA;

} // namespace mapScript

namespace mapICamera {

/// The zoom for which the position was last adjusted.
inline float acp_currentScale = 1;

// As they were when the pinch began: the point of the map between the fingers, the zoom and the pan.
inline Vec2 acp2_localCursor;
inline float acp2_startScale = 1;
inline Vec2 acp2_startPosition;

float Zoom();
/// Holds the zoom within its limits and leaves the position alone.
void SetZoom(float zoom);

/// How far the panel may lie from the middle at a zoom. Well below zoom 1 this turns negative.
Vec2 GetMaxPosition(float scale);
void ClampPosition();

/// After a change of zoom: keeps the position at the same share of its range.
void AdjustCameraPosition();
/// After a change of zoom: glides towards the point at which the pinch began.
void AdjustCameraPosition2();
/// Zooms so that a point of the map stays where it is on the screen.
void ZoomAbout(Vec2 mapPoint, float zoom);

} // namespace mapICamera
