#pragma once

#include "platform/render/display_list.h"
#include "platform/render/item_cache.h"
#include "platform/render/raster_cache.h"

#include <chrono>
#include <optional>

namespace render {

/// Paints display items for one frame.
class Painter {
public:
    /// After `deadline` a picture that is not at hand is drawn from a coarser raster. While the board `zooming`, a
    /// picture without a raster of its size is stretched from one of a few steady sizes and wants another turn.
    Painter(cairo_t* cr, RasterCache& cache, ItemCache& items, std::chrono::steady_clock::time_point deadline,
            bool zooming = false)
        : cr_(cr), cache_(cache), items_(items), deadline_(deadline), zooming_(zooming)
    {
    }

    /// Paints at least what lies within `area`.
    void Paint(const DisplayItem& item, const PixelRect& area);
    /// Clips the context to the area, unless it does so already. What goes through the compositing library needs no
    /// clip, so `Paint` clips only before it draws through the context.
    void ClipToArea(const PixelRect& area);
    /// The places that were drawn coarsely and want another turn.
    const std::vector<PixelRect>& Unfinished() const { return unfinished_; }
    /// How many times `Paint` was called.
    std::size_t Painted() const { return painted_; }

private:
    void PaintDirectly(const DisplayItem& item, const PixelRect& area);
    /// Draws a turned picture into the clear raster `target` of its look on its own, where it can; false where the
    /// drawing library must.
    bool DrawTurned(cairo_surface_t* target, const DisplayItem& look);
    void PaintFromRaster(const DisplayItem& item, const ItemRaster& raster, const PixelRect& area);
    void ClipToFill(const DisplayItem& item);
    void PaintRingSector(const DisplayItem& item, const ShapeItem& shape);
    void PaintShape(const DisplayItem& item, const ShapeItem& shape, const PixelRect& area);
    void PaintText(const DisplayItem& item, const TextItem& text);
    void PaintPicture(const DisplayItem& item, const PictureItem& picture, const PixelRect& area);
    void PaintTiles(const DisplayItem& item, PictureSource& source, const PixelRect& area);
    bool MustWaitFor(const RasterKey& key);
    void PaintZoomed(const DisplayItem& item, PictureSource& source, const PixelRect& whole, const PixelRect& wanted);
    void PaintCoarsely(const DisplayItem& item, PictureSource& source, const RasterKey& key, const PixelRect& place);
    void PaintSliced(const DisplayItem& item, const PictureItem& picture);
    void PaintResampled(const DisplayItem& item, PictureSource& source, int width, int height);

    cairo_t* cr_;
    RasterCache& cache_;
    ItemCache& items_;
    std::chrono::steady_clock::time_point deadline_;
    bool rasterisedAny_ = false;
    bool zooming_;
    std::size_t painted_ = 0;
    std::vector<PixelRect> unfinished_;
    std::optional<PixelRect> clip_; ///< the context's, once set here
};

} // namespace render
