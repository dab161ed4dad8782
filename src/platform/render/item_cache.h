// Shapes and texts drawn once into rasters of their own, so that painting one again is a copy.
#pragma once

#include "platform/host.h"
#include "platform/render/display_list.h"
#include "platform/render/surface_cache.h"

#include <array>
#include <optional>

namespace render {

/// All that decides the pixels of an item's raster, compared bit for bit.
struct ItemLook {
    std::array<std::uint32_t, 24> figures{};
    std::uint64_t layout = 0; ///< one layout always shows the same letters
    bool operator==(const ItemLook&) const = default;
};

struct ItemLookHash {
    std::size_t operator()(const ItemLook& look) const;
};

/// Where an item's raster goes on the screen, and how the item maps into it.
struct ItemRaster {
    PixelRect place;
    scene::Transform toRaster;
    ItemLook key;

    /// The item as it is drawn into the raster: opaque, unclipped, at the raster's corner.
    DisplayItem Look(const DisplayItem& item) const;
};

class ItemCache {
public:
    explicit ItemCache(host::PixelSize screen);

    /// Nothing for an item that is better painted each time: an upright picture that is not sliced, which has rasters
    /// of its own, a large item, or a bar that fills, which would want a new raster in every frame.
    std::optional<ItemRaster> RasterFor(const DisplayItem& item) const;
    SurfaceCache<ItemLook, ItemLookHash>& Rasters() { return rasters_; }
    std::size_t Bytes() const { return rasters_.Bytes(); }

private:
    long largestArea_;
    SurfaceCache<ItemLook, ItemLookHash> rasters_;
};

} // namespace render
