#pragma once

#include "platform/geometry.h"

#include <algorithm>
#include <optional>

namespace scene {

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    Vec2 Center() const { return At({0.5f, 0.5f}); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
    /// The part that both cover; none where they only touch or lie apart.
    std::optional<Rect> Intersection(const Rect& other) const
    {
        const Rect both{{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                        {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
        if (both.min.x >= both.max.x || both.min.y >= both.max.y)
            return std::nullopt;
        return both;
    }
    bool operator==(const Rect&) const = default;
};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
    /// `inner` first, then this one.
    Transform operator*(const Transform& inner) const
    {
        return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
    }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// A map that flattens the plane has no inverse; the result then gives NaN, which lies in no rectangle.
    Transform Inverse() const
    {
        const float determinant = Determinant();
        const float factor = determinant == 0 ? NAN : 1 / determinant;
        Transform inverse{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// The upright box around a mapped rectangle.
    Rect Bounds(const Rect& rect) const
    {
        const Vec2 half = rect.Size() / 2;
        const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                         std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
        const Vec2 center = (*this)(rect.Center());
        return {center - reach, center + reach};
    }

    /// Whether the axes stay along the screen's: turned only by quarter turns, or flipped.
    bool Upright() const { return (xAxis.y == 0 && yAxis.x == 0) || (xAxis.x == 0 && yAxis.y == 0); }

    bool operator==(const Transform&) const = default;
};

} // namespace scene
