/*
 * Moves and zooms the map panel from the pointer, the touches and the wheel. StepMapInput runs the
 * frame: it hands a press noted by NotePressOnPage to StepPress, which picks one of begin, end,
 * pinch or drag, and then handles the wheel. The flags and `touchStart` carry a press from frame
 * to frame, and ForgetPress ends it once nothing is held or touching.
 */
#include "atlas/map_input.h"

#include "atlas/atlas_objects.h"
#include "atlas/country_board.h"
#include "atlas/map_camera.h"
#include "platform/input.h"
#include "platform/scene/camera.h"
#include "ui/input/holds.h"

#include <cmath>
#include <utility>

namespace mapScript {
namespace {

using namespace mapICamera;
using namespace varlist;
using triggerManagerScroll::pageMapScroll;

/// Reference pixels in one map unit at zoom 1.
constexpr float CAMERA_MAIN_FACTOR = 9;
constexpr float PINCH_ZOOM_PER_PIXEL = 0.003f;
/// Up to this zoom, spreading the fingers also brings the point between them towards the middle.
constexpr float LAST_GLIDING_ZOOM = 1.5f;
// Its length of about 14 exceeds TOUCH_DISTANCE_CLICK, so EndPress takes no pinch for a tap.
constexpr Vec2 NEVER_A_TAP{10, 10};
constexpr float WHEEL_ZOOM_PER_NOTCH = 1.25f;

bool pressOnPage = false;
bool touchDoubleActive = false;
/// The pointer at the last step of the drag, in reference pixels.
Vec2 touchStart;

Vec2 MapPointAt(Vec2 pixels)
{
    return pageWorldMap_panel_map.CanvasToLocal(scene::ViewportToCanvas(pixels / input::REFERENCE_SCREEN));
}

void BeginPress()
{
    touchStart = input::Pixels();
    touchDistance = {};
}

void EndPress()
{
    if (!oce_antiglitchTick && pageWorldMap_panel_board.Active() && touchDistance.Length() < TOUCH_DISTANCE_CLICK)
        CloseBoardCountry();
}

void StepDrag()
{
    // `exchange` stores the pointer for the next step while giving the last one: 18 pixels make 2
    // map units.
    const Vec2 step = (input::Pixels() - std::exchange(touchStart, input::Pixels())) / CAMERA_MAIN_FACTOR;
    pageWorldMap_panel_map.SetPosition(pageWorldMap_panel_map.Position() + step);
    touchDistance -= step;
    ClampPosition();
}

void BeginPinch(Vec2 midpoint)
{
    touchDoubleActive = true;
    touchDistance = NEVER_A_TAP;
    acp2_localCursor = MapPointAt(midpoint);
    acp2_startScale = Zoom();
    acp2_startPosition = pageWorldMap_panel_map.Position();
}

void StepPinch(const input::Touch& a, const input::Touch& b)
{
    const Vec2 span = a.position - b.position;
    // Taking off the latest movement gives the fingers' earlier distance: 200 growing to 210 is a
    // spread of 10, which raises the zoom by 3%.
    const float spread = span.Length() - (span - (a.delta - b.delta)).Length();
    SetZoom(Zoom() + spread * PINCH_ZOOM_PER_PIXEL * Zoom());
    if (!touchDoubleActive)
        BeginPinch((a.position + b.position) / 2);
    else if (Zoom() > LAST_GLIDING_ZOOM || spread < 0)
        AdjustCameraPosition();
    else
        AdjustCameraPosition2();
    oce_antiglitchTick = true;
}

void StepPress()
{
    const std::vector<input::Touch>& touches = input::Touches();
    // After a pinch the flag stays set while a finger remains, so that finger neither starts a
    // press nor drags the map.
    if (input::Down() && !touchDoubleActive)
        BeginPress();
    else if (input::Up())
        EndPress();
    else if (touches.size() == 2)
        StepPinch(touches[0], touches[1]);
    else if (input::Held() && !touchDoubleActive)
        StepDrag();
}

void StepWheel()
{
    if (input::Wheel() != 0)
        ZoomAbout(MapPointAt(input::Pixels()), Zoom() * std::pow(WHEEL_ZOOM_PER_NOTCH, input::Wheel()));
}

} // namespace

void NotePressOnPage()
{
    pressOnPage = true;
}

void ForgetPress()
{
    pressOnPage = false;
    oce_antiglitchTick = false;
    pageMapScroll = false;
}

void StepMapInput()
{
    if (input::Touches().empty() || pageMapScroll)
        touchDoubleActive = false;
    if (!pageMapScroll && !pageWorldMap_panel_quiz.Active()) {
        if (pressOnPage)
            StepPress();
        StepWheel();
    }
    // Comes last, because EndPress still needs `oce_antiglitchTick` in the frame of the release.
    if (!input::Held() && input::Touches().empty())
        ForgetPress();
}

} // namespace mapScript
