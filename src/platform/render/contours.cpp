// A coastline has thousands of points, of which one tile shows few. Cairo gets only those that make a difference.
#include "platform/render/contours.h"

namespace render {
namespace {

constexpr Color EDGE{0.42f, 0.46f, 0.5f, 1};
constexpr float EDGE_WIDTH = 1;       // pixels
constexpr float SHORTEST_STEP = 1.2f; // pixels
/// An area is lit from above: white at its top, this grey at its foot, so that a tinted one looks shaded.
constexpr float FOOT_GREY = 0.78f;

/// From the picture's own units to pixels. Leaves `cr` drawing in pixels.
scene::Transform TakeTransform(cairo_t* cr, Vec2 size)
{
    cairo_translate(cr, 0.5, 0.5);
    cairo_scale(cr, 1.0 / size.x, -1.0 / size.y);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_identity_matrix(cr);
    const auto point = [](double x, double y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    return {point(m.xx, m.yx), point(m.xy, m.yy), point(m.x0, m.y0)};
}

scene::Rect VisibleArea(cairo_t* cr)
{
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    return {{static_cast<float>(left), static_cast<float>(top)},
            {static_cast<float>(right), static_cast<float>(bottom)}};
}

/// The ring in pixels, without steps too short to see.
std::vector<Vec2> Thinned(std::span<const Vec2> ring, const scene::Transform& toPixels)
{
    std::vector<Vec2> points;
    for (const Vec2 own : ring) {
        const Vec2 point = toPixels(own);
        const Vec2 step = points.empty() ? Vec2{SHORTEST_STEP, 0} : point - points.back();
        if (step.x * step.x + step.y * step.y >= SHORTEST_STEP * SHORTEST_STEP)
            points.push_back(point);
    }
    return points;
}

/// One bit for each side of the area that the point lies beyond.
int SidesBeyond(Vec2 point, const scene::Rect& area)
{
    return (point.x < area.min.x) | (point.x > area.max.x) << 1 | (point.y < area.min.y) << 2 |
           (point.y > area.max.y) << 3;
}

/// A stretch that stays beyond one side of the area becomes a straight line.
void AddRing(cairo_t* cr, std::span<const Vec2> points, const scene::Rect& area)
{
    if (points.size() < 2)
        return;
    cairo_new_sub_path(cr);
    int lastSides = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int sides = SidesBeyond(points[i], area);
        if ((lastSides & sides & SidesBeyond(points[(i + 1) % points.size()], area)) != 0)
            continue;
        cairo_line_to(cr, points[i].x, points[i].y);
        lastSides = sides;
    }
    cairo_close_path(cr);
}

/// White falling to `FOOT_GREY` from the picture's top edge to its foot, in pixels.
Pattern Light(const scene::Transform& toPixels, Vec2 size, float opacity)
{
    const Vec2 top = toPixels(Vec2{0, size.y / 2});
    const Vec2 foot = toPixels(Vec2{0, -size.y / 2});
    Pattern light(cairo_pattern_create_linear(top.x, top.y, foot.x, foot.y));
    cairo_pattern_add_color_stop_rgba(light.get(), 0, 1, 1, 1, opacity);
    cairo_pattern_add_color_stop_rgba(light.get(), 1, FOOT_GREY, FOOT_GREY, FOOT_GREY, opacity);
    return light;
}

} // namespace

void DrawContours(cairo_t* cr, Vec2 size, std::span<const Contour> contours)
{
    const scene::Transform toPixels = TakeTransform(cr, size);
    const scene::Rect area = VisibleArea(cr).Grown(EDGE_WIDTH);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
    cairo_set_line_width(cr, EDGE_WIDTH);
    for (const Contour& contour : contours) {
        for (const std::vector<Vec2>& ring : contour.rings)
            AddRing(cr, Thinned(ring, toPixels), area);
        cairo_set_source(cr, Light(toPixels, size, contour.opacity).get());
        cairo_fill_preserve(cr);
        SetSource(cr, EDGE);
        cairo_stroke(cr);
    }
}

} // namespace render
