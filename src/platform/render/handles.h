// Owning pointers for the drawing libraries' objects.
#pragma once

#include "platform/geometry.h"
#include "platform/scene/transform.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace render {

// The release function is part of the type, so a handle needs no stored function pointer, and
// handles with different release functions can't be mixed up.
template <typename T, auto release>
struct Releaser {
    void operator()(T* object) const { release(object); }
};

template <typename T, auto release>
using Handle = std::unique_ptr<T, Releaser<T, release>>;

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;
using Context = Handle<cairo_t, cairo_destroy>;
using Pattern = Handle<cairo_pattern_t, cairo_pattern_destroy>;

// Points go through `t` first and then through the matrix that `cr` already had, which stays in
// force until the caller restores it.
inline void Concatenate(cairo_t* cr, const scene::Transform& t)
{
    const cairo_matrix_t matrix{t.xAxis.x, t.xAxis.y, t.yAxis.x, t.yAxis.y, t.origin.x, t.origin.y};
    cairo_transform(cr, &matrix);
}

inline void SetSource(cairo_t* cr, Color color)
{
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
}

/// A pixel of an image surface of 32 bits, once drawing into it is flushed.
inline std::uint32_t ArgbAt(cairo_surface_t* raster, int x, int y)
{
    std::uint32_t argb = 0;
    // The stride is in bytes and may exceed four times the width: with a stride of 64, pixel (3,
    // 2) starts at byte 2 * 64 + 3 * 4 = 140.
    std::memcpy(&argb,
                cairo_image_surface_get_data(raster) +
                    static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(raster) +
                    static_cast<std::ptrdiff_t>(x) * 4,
                sizeof argb);
    return argb;
}

} // namespace render
