#pragma once

#include "base/numeric.h"
#include "platform/scene/transform.h"

namespace render {

/// Whole pixels, counted from the top left; `right` and `bottom` lie just outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    PixelRect Within(const PixelRect& other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    PixelRect Grown(int margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    bool operator==(const PixelRect&) const = default;

    /// Each edge goes to the nearest pixel boundary, so rectangles that touch still do.
    static PixelRect Nearest(const scene::Rect& rect)
    {
        const auto edge = [](float value) {
            // Far enough for any zoom, near enough for widths to fit an int. The small lead keeps two roundings of
            // the same edge together when it lies exactly between pixels.
            constexpr float FARTHEST = 1e6f;
            constexpr float HALF = 0.5f + 1.f / 128;
            return static_cast<int>(base::Clamp(value, -FARTHEST, FARTHEST) + (double{FARTHEST} + HALF)) -
                   static_cast<int>(FARTHEST);
        };
        return {edge(rect.min.x), edge(rect.min.y), edge(rect.max.x), edge(rect.max.y)};
    }
};

} // namespace render
