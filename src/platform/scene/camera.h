// The canvas, and the orthographic camera through which it shows the board.
#pragma once

#include "platform/geometry.h"
#include "platform/scene/watched.h"

namespace scene {

/// The origin is in the centre and y points up. The canvas fills the camera's view.
inline constexpr Vec2 CANVAS_SIZE{800, 1422};

constexpr Vec2 ViewportToCanvas(Vec2 viewport)
{
    return (viewport - Vec2{0.5f, 0.5f}) * CANVAS_SIZE;
}

constexpr Vec2 CanvasToViewport(Vec2 canvas)
{
    return canvas / CANVAS_SIZE + Vec2{0.5f, 0.5f};
}

struct Camera {
    Watched<Vec2> position;
    Watched<float> size{5}; ///< half the view's height in world units
    /// The size towards which the camera eases by itself, while it does; 0 otherwise. The renderer paints the board
    /// as it will show at that size once, and stretches that picture while the size changes.
    float easingTo = 0;

    float CanvasUnitsPerWorldUnit() const { return CANVAS_SIZE.y / (2 * size); }
    Vec2 CanvasToWorld(Vec2 canvas) const { return *position + canvas / CanvasUnitsPerWorldUnit(); }
    Vec2 WorldToCanvas(Vec2 world) const { return (world - *position) * CanvasUnitsPerWorldUnit(); }
    Vec2 ViewportToWorld(Vec2 viewport) const { return CanvasToWorld(ViewportToCanvas(viewport)); }
    Vec2 WorldToViewport(Vec2 world) const { return CanvasToViewport(WorldToCanvas(world)); }
};

inline Camera camera;

} // namespace scene
