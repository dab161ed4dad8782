// Owning pointers for the drawing libraries' objects.
#pragma once

#include "platform/geometry.h"
#include "platform/scene/transform.h"

#include <cairo.h>

#include <memory>

namespace render {

template <typename T, auto release>
struct Releaser {
    void operator()(T* object) const { release(object); }
};

template <typename T, auto release>
using Handle = std::unique_ptr<T, Releaser<T, release>>;

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;
using Context = Handle<cairo_t, cairo_destroy>;
using Pattern = Handle<cairo_pattern_t, cairo_pattern_destroy>;

inline void Concatenate(cairo_t* cr, const scene::Transform& t)
{
    const cairo_matrix_t matrix{t.xAxis.x, t.xAxis.y, t.yAxis.x, t.yAxis.y, t.origin.x, t.origin.y};
    cairo_transform(cr, &matrix);
}

inline void SetSource(cairo_t* cr, Color color)
{
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
}

} // namespace render
