/*
 * Paints rectangular places of a picture from display items ordered bottom to top. ShowingIn cuts
 * the list at the highest opaque item that fills the place, and PaintPlace lays a ground only
 * where there is none, then hands the items that touch the place to the Painter. Repaint does this
 * for the damaged places of one picture and puts the coarsely painted ones back into the damage.
 * CopyRows moves finished pixels as plain memory.
 */
#include "platform/render/place_painting.h"

#include "platform/debug_log.h"

#include <algorithm>
#include <cstring>

namespace render {
namespace {

/// How long a frame of the smooth pace spends on new rasters before it paints the rest coarsely.
constexpr auto RASTER_TIME = std::chrono::milliseconds(8);

/// Whether the item hides everything that lies under it in that place.
bool Covers(const DisplayItem& item, const PixelRect& place)
{
    // A true result lets PaintPlace skip the ground and everything beneath, so each condition has
    // to hold: with a ring, an alpha of 0.99 or a clip that cuts the place, lower items could
    // still show.
    const auto* shape = std::get_if<ShapeItem>(&item.content);
    return shape && shape->ring == 0 && item.color.a == 1 && item.fill.kind == scene::Image::Fill::None &&
           place.Within(item.clip) == place && item.ShapeSurrounds(place);
}

/// Replaces the pixels within the clip by those of the picture, which `to` maps to the screen's pixels.
void CopyIn(cairo_t* cr, cairo_surface_t* picture, const scene::Transform& to)
{
    cairo_save(cr);
    Concatenate(cr, to);
    // SOURCE overwrites what is there instead of blending, across the whole clip, which is why
    // PaintPlace clips to the place first.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, picture, 0, 0);
    // Stretched only while the board zooms towards a known end, mostly under the curtain's veil: there the nearest
    // pixel looks as well as a blend of four and costs a third as much.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    // Samples beyond the picture's edge repeat its border pixels; otherwise they would be
    // transparent, and SOURCE would write that into the place.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace

Painter Brushes::Start(cairo_t* cr, bool zooming) const
{
    const auto deadline = pace == Renderer::Pace::Smooth ? std::chrono::steady_clock::now() + RASTER_TIME
                                                         : std::chrono::steady_clock::time_point::max();
    return Painter(cr, rasters, items, deadline, zooming);
}

Showing ShowingIn(std::span<const DisplayItem> items, const PixelRect& place)
{
    const auto cover = std::find_if(items.rbegin(), items.rend(), [&](auto& item) { return Covers(item, place); });
    if (cover == items.rend())
        return {items, false};
    // With five items and the cover at index 2, `rend() - cover` is 3, so the span starts at index
    // 2 and keeps the cover itself.
    return {items.subspan(static_cast<std::size_t>(items.rend() - cover - 1)), true};
}

std::vector<const DisplayItem*> ShownIn(std::span<const DisplayItem> items, const PixelRect& place)
{
    std::vector<const DisplayItem*> shown;
    for (const DisplayItem& item : ShowingIn(items, place).items) {
        if (!item.bounds.Within(place).Empty())
            shown.push_back(&item);
    }
    return shown;
}

bool SameItems(std::span<const DisplayItem* const> a, std::span<const DisplayItem* const> b)
{
    return std::ranges::equal(a, b, [](const DisplayItem* x, const DisplayItem* y) { return *x == *y; });
}

void PaintPlace(cairo_t* cr, Painter& painter, std::span<const DisplayItem> items, const PixelRect& place,
                cairo_surface_t* under, const scene::Transform& underTo)
{
    painter.ClipToArea(place);
    const auto [shown, covered] = ShowingIn(items, place);
    if (!covered && under) {
        CopyIn(cr, under, underTo);
    } else if (!covered) {
        SetSource(cr, BACKDROP);
        cairo_paint(cr);
    }
    for (const DisplayItem& item : shown) {
        if (!item.bounds.Within(place).Empty())
            painter.Paint(item, place);
    }
}

std::vector<PixelRect> Repaint(cairo_surface_t* picture, std::span<const DisplayItem> items, Damage& damage,
                               Brushes& brushes, bool zooming)
{
    std::vector<PixelRect> places = damage.Take();
    if (places.empty())
        return places;
    const Context cr(cairo_create(picture));
    // One painter serves all the places, so they share a single deadline.
    Painter painter = brushes.Start(cr.get(), zooming);
    for (const PixelRect& place : places)
        PaintPlace(cr.get(), painter, items, place, nullptr);
    for (const PixelRect& place : painter.Unfinished())
        damage.Add(place);
    brushes.Count(painter);
    ReportFailure(cr.get());
    cairo_surface_flush(picture);
    return places;
}

void CopyRows(cairo_surface_t* target, cairo_surface_t* picture, const PixelRect& from, const PixelRect& place,
              const PixelRect& at)
{
    // The place must lie inside both pictures, and `picture` must already be flushed, as Repaint
    // leaves it: only the target is flushed here.
    constexpr std::ptrdiff_t BYTES_PER_PIXEL = 4;
    cairo_surface_flush(target);
    const std::ptrdiff_t targetStride = cairo_image_surface_get_stride(target);
    const std::ptrdiff_t pictureStride = cairo_image_surface_get_stride(picture);
    // Offsets count from each picture's own corner: a place at left 10 in a target at left 4
    // starts 6 pixels, or 24 bytes, into the row.
    unsigned char* to = cairo_image_surface_get_data(target) + (place.top - at.top) * targetStride +
                        (place.left - at.left) * BYTES_PER_PIXEL;
    const unsigned char* source = cairo_image_surface_get_data(picture) + (place.top - from.top) * pictureStride +
                                  (place.left - from.left) * BYTES_PER_PIXEL;
    const auto width = static_cast<std::size_t>(place.Width() * BYTES_PER_PIXEL);
    for (int row = 0; row < place.Height(); ++row, to += targetStride, source += pictureStride)
        std::memcpy(to, source, width);
    cairo_surface_mark_dirty_rectangle(target, place.left - at.left, place.top - at.top, place.Width(), place.Height());
}

Surface NewPicture(int width, int height)
{
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
}

void ReportFailure(cairo_t* cr)
{
    // A Cairo context keeps its first error and ignores later drawing, so one check after all the
    // drawing is enough.
    if (const cairo_status_t status = cairo_status(cr); status != CAIRO_STATUS_SUCCESS)
        debuglog::ReportError(cairo_status_to_string(status), "drawing");
}

} // namespace render
