/*
 * Pans and zooms the map by moving and scaling its panel. Position changes go through MoveTo,
 * which confines them to the range for the current zoom, so the zoom has to be set first.
 */
#include "atlas/map_camera.h"

#include "atlas/atlas_objects.h"
#include "base/numeric.h"

#include <utility>

namespace mapICamera {
namespace {

using namespace mapScript;
using varlist::pageWorldMap_panel_map;

/// The glide is over once the zoom has grown by this much.
constexpr float GLIDE_ZOOM = 0.25f;

float Rescaled(float position, float oldBound, float newBound)
{
    // A position of 20 in a range of 40 becomes 30 in a range of 60. A range of 0 has no share to
    // keep and would divide by zero.
    return oldBound == 0 ? position : position / oldBound * newBound;
}

float Confined(float position, float bound)
{
    if (position < -bound)
        return -bound;
    return position > bound ? bound : position;
}

void MoveTo(Vec2 position)
{
    const Vec2 bound = GetMaxPosition(Zoom());
    pageWorldMap_panel_map.SetPosition({Confined(position.x, bound.x), Confined(position.y, bound.y)});
}

} // namespace

float Zoom()
{
    return pageWorldMap_panel_map.Scale().x;
}

void SetZoom(float zoom)
{
    pageWorldMap_panel_map.SetScale(base::Clamp(zoom, CAMERA_ZOOM_MIN, CAMERA_ZOOM_MAX));
}

Vec2 GetMaxPosition(float scale)
{
    return Vec2{CAMERA_BORDER_X, CAMERA_BORDER_Y} + CAMERA_CONTENT_DELTA * (scale - 1);
}

void ClampPosition()
{
    MoveTo(pageWorldMap_panel_map.Position());
}

void AdjustCameraPosition()
{
    // Stores the new zoom while fetching the old, so a second call without a further change does
    // nothing.
    const float oldZoom = std::exchange(acp_currentScale, Zoom());
    if (oldZoom == Zoom())
        return;
    const Vec2 position = pageWorldMap_panel_map.Position();
    const Vec2 before = GetMaxPosition(oldZoom);
    const Vec2 after = GetMaxPosition(Zoom());
    MoveTo({Rescaled(position.x, before.x, after.x), Rescaled(position.y, before.y, after.y)});
}

void AdjustCameraPosition2()
{
    if (std::exchange(acp_currentScale, Zoom()) == Zoom())
        return;
    const Vec2 target = -(acp2_localCursor / CAMERA_CONTENT_DELTA) * GetMaxPosition(Zoom());
    // From a start at zoom 2, zoom 2.1 is 0.4 of the way and 2.25 the end. Zooming out below the
    // start gives 0, the starting pan.
    const float progress = base::Clamp((Zoom() - acp2_startScale) / GLIDE_ZOOM, 0, 1);
    MoveTo(acp2_startPosition + (target - acp2_startPosition) * progress);
}

void ZoomAbout(Vec2 mapPoint, float zoom)
{
    const float oldZoom = Zoom();
    SetZoom(zoom);
    // Noted here so that the adjusting functions do not correct for this change again.
    acp_currentScale = Zoom();
    // A point lies on screen at position + point * zoom. For a point at 10, going from zoom 1 to 2
    // therefore moves the panel by -10. Zoom() is read back because SetZoom may have limited the
    // request.
    MoveTo(pageWorldMap_panel_map.Position() + mapPoint * (oldZoom - Zoom()));
}

} // namespace mapICamera
