// Painting a place of the screen, or of a picture of it, which every way of reusing pictures does.
#pragma once

#include "platform/render/damage.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"

#include <span>
#include <vector>

namespace render {

/// What every picture is painted with: the rasters, and how long a frame may spend on new ones.
struct Brushes {
    RasterCache& rasters;
    ItemCache& items;
    Renderer::Pace pace;
    std::size_t painted = 0; ///< the items painted in this frame

    /// A painter for one picture in this frame.
    Painter Start(cairo_t* cr, bool zooming) const;
    void Count(const Painter& painter) { painted += painter.Painted(); }
};

/// The items that may show in the place: those from the highest one that hides everything under it, when one does.
struct Showing {
    std::span<const DisplayItem> items;
    bool covered;
};

Showing ShowingIn(std::span<const DisplayItem> items, const PixelRect& place);
/// The items that show in the place, in order, from the highest one that hides everything under it.
std::vector<const DisplayItem*> ShownIn(std::span<const DisplayItem> items, const PixelRect& place);
/// Whether the items are the same and in the same order.
bool SameItems(std::span<const DisplayItem* const> a, std::span<const DisplayItem* const> b);

/// Paints the items that lie in the place, on the backdrop or on a copy of `under`, which `underTo` maps to the
/// screen's pixels.
void PaintPlace(cairo_t* cr, Painter& painter, std::span<const DisplayItem> items, const PixelRect& place,
                cairo_surface_t* under, const scene::Transform& underTo = {});

/// Brings a picture of the items up to date in the places of its damage, and returns them. What it painted coarsely
/// stays in the damage.
std::vector<PixelRect> Repaint(cairo_surface_t* picture, std::span<const DisplayItem> items, Damage& damage,
                               Brushes& brushes, bool zooming);

/// Replaces the pixels of the place by those of a picture that lies at `from` in the screen's pixels and holds the
/// place, as `CopyIn` does but row by row, without the drawing library's clip and pattern. The target's corner lies
/// at `at`.
void CopyRows(cairo_surface_t* target, cairo_surface_t* picture, const PixelRect& from, const PixelRect& place,
              const PixelRect& at = {});

/// A picture of that many pixels in the screen's format.
Surface NewPicture(int width, int height);

void ReportFailure(cairo_t* cr);

} // namespace render
