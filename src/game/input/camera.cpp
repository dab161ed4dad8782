/*
 * Moves and zooms the camera from touch, mouse wheel and the start-up animation, and turns pointer
 * positions into board places. StepCamera works out a motion for the frame, keeps the result
 * within reach and then updates what depends on the place at the centre. `touchForce` carries the
 * motion from frame to frame, so a pan goes on as a glide after release. Pinches and long pans
 * also end the board press, so that they do not count as taps.
 */
#include "game/input/camera.h"

#include "base/numeric.h"
#include "game/edit/build_selection.h"
#include "game/edit/hover.h"
#include "game/edit/tap_build.h"
#include "game/input/board_press.h"
#include "game/loop/curtain.h"
#include "grid/cell_types.h"
#include "grid/regions.h"
#include "grid/timer/second_timer.h"
#include "help/page/settings.h"
#include "notify/tutorial/tutorial.h"
#include "platform/input.h"
#include "platform/scene/camera.h"
#include "ui/navigation/pages.h"
#include "ui/objects/screen_objects.h"

#include <optional>

namespace theGame {
namespace {

using scene::camera;

constexpr float ZOOM_OUT_RATE = 0.07f;
// Each step covers 7% of what is left, so the zoom would only creep towards its target; within
// this distance it jumps there.
constexpr float ZOOM_OUT_SNAP = 0.03f;
constexpr float PINCH_ZOOM_PER_PIXEL = 0.002f;
constexpr float WHEEL_ZOOM_PER_NOTCH = 1.12f;

constexpr float GLIDE_FRICTION = 1.1f;
constexpr float MIN_MOTION = 0.01f;
/// A press whose camera has moved by this share of the camera's size is a pan, not a tap.
constexpr float PAN_THRESHOLD = 0.06f;

constexpr float CROSSHAIR_WIDTH = 5;
constexpr float CROSSHAIR_MAX_HEIGHT = 130;

/// The world point that the finger holds on to; none unless its press began on the board.
std::optional<Vec2> touchStart;
/// The camera's motion since that press began.
Vec2 touchDistance;
// Stays set until no touch is left, so the finger that remains after a pinch does not start to
// pan.
bool touchDoubleActive = false;

Vec2 PointerInWorld()
{
    return camera.ViewportToWorld(input::Viewport());
}

Place NearestPlace(Vec2 world)
{
    return {base::RoundEven(world.x), base::RoundEven(world.y)};
}

/// The player's own zoom, which takes over from the start-up zoom-out.
void ZoomBy(float factor)
{
    // Setting the flag stops StepStartupZoom, which would otherwise pull the size back to its own
    // target.
    startup_camera_zoomout = true;
    camera.easingTo = 0;
    camera.size = base::Clamp(camera.size * factor, CAMERA_ZOOM_MIN, CAMERA_ZOOM_MAX);
    AdjustCrosshair();
}

void Pinch(const input::Touch& first, const input::Touch& second)
{
    const Vec2 span = first.position - second.position;
    // Taking each finger's delta away gives the span of the previous frame. Fingers going from 200
    // to 250 pixels apart give a spread of 50 and a factor of 0.9, which zooms in.
    const float spread = span.Length() - (span - first.delta + second.delta).Length();
    ZoomBy(1 - spread * PINCH_ZOOM_PER_PIXEL);
    if (!touchDoubleActive) {
        touchDoubleActive = true;
        touchForce = {};
        DeClick();
    }
}

void UpdateTouchForce()
{
    const auto& touches = input::Touches();
    if (touches.empty())
        touchDoubleActive = false;

    if (input::Down() && !touchDoubleActive) {
        touchStart = PointerInWorld();
        touchDistance = {};
    } else if (input::Up()) {
        return; // the last motion of the finger becomes the glide
    } else if (touches.size() == 2) {
        Pinch(touches[0], touches[1]);
    } else if (input::Held() && touchStart && !touchDoubleActive) {
        // The camera is moved by this difference, which brings the held world point back under the
        // finger.
        touchForce = *touchStart - PointerInWorld();
    } else {
        touchForce = touchForce / GLIDE_FRICTION;
    }
}

// Until the first part of the tutorial is completed the camera's centre is confined to the
// starting region; afterwards it may cross the whole board.
Vec2 KeepInReach(Vec2 position)
{
    constexpr float HALF_REGION = REGION_SIDE / 2.0f;
    const bool roaming = tutorial_status >= tutorial_part1_completed;
    const float low = roaming ? MAX_CELLS_F0 : START_REGION_XY - HALF_REGION;
    const float high = roaming ? MAX_CELLS_F : START_REGION_XY + HALF_REGION;
    return {base::Clamp(position.x, low, high), base::Clamp(position.y, low, high)};
}

void FollowCameraPlace()
{
    const Place centre = GetCameraPlace();
    // The work below runs only when the centre reaches another place, not on every frame of
    // motion.
    if (centre == lastHoverPos)
        return;
    lastHoverPos = centre;
    SetRegion(centre.x, centre.y);
    if (activePage == PAGE_MAIN)
        RequestHover(centre);
    if (activePage == PAGE_BUILD && buycelltype_id == CELL_TYPE_WIND)
        ShowWindSpeed(centre);
}

} // namespace

Place GetCameraPlace()
{
    return NearestPlace(camera.position);
}

Place GetXYFromMousePosition()
{
    return NearestPlace(PointerInWorld());
}

bool IsPinching()
{
    return touchDoubleActive;
}

void AdjustCrosshair()
{
    if (crosshair)
        return;
    // The length shrinks as the view widens: 130 at the smallest camera size, 65 at twice that.
    const float length = CROSSHAIR_MAX_HEIGHT * CAMERA_ZOOM_MIN / camera.size;
    varlist::crosshairRT[0].SetSizeDelta({CROSSHAIR_WIDTH, length});
    varlist::crosshairRT[1].SetSizeDelta({length, CROSSHAIR_WIDTH});
}

void StepStartupZoom()
{
    if (startup_camera_zoomout || !GlobalTimer_firstframe || background_fade >= CURTAIN_FADE_TICKS)
        return;
    const auto target = static_cast<float>(camZoom);
    camera.size += (target - camera.size) * ZOOM_OUT_RATE;
    camera.easingTo = target;
    if (std::abs(target - camera.size) < ZOOM_OUT_SNAP) {
        camera.size = target;
        camera.easingTo = 0;
        startup_camera_zoomout = true;
    }
    AdjustCrosshair();
}

void StepWheelZoom()
{
    // The minus sign makes a positive notch zoom in: one notch multiplies the size by 1 / 1.12,
    // about 0.89.
    if (input::Wheel() != 0)
        ZoomBy(std::pow(WHEEL_ZOOM_PER_NOTCH, -input::Wheel()));
}

void StepCamera()
{
    UpdateTouchForce();
    if (touchForce.Length() <= MIN_MOTION)
        return;
    camera.position = KeepInReach(*camera.position + touchForce);
    // Adds the motion asked for, not the clamped one, so pushing against the edge of the board
    // still counts as a pan.
    touchDistance += touchForce;
    FollowCameraPlace();
    if (touchDistance.Length() > PAN_THRESHOLD * camera.size)
        CancelPressByPan();
}

void ReleaseCamera()
{
    // Forgets only the held point; `touchForce` is kept for the glide.
    touchStart.reset();
}

} // namespace theGame
