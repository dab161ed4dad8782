/*
 * Decides which items get a raster and builds the key that tells rasters apart. The item's origin
 * is rounded to whole pixels, its ink is measured there, and the mapping is then shifted to the
 * raster's corner. The key is taken from that shifted mapping, so an item that moved by whole
 * pixels keeps its key.
 */
#include "platform/render/item_cache.h"

#include "platform/render/picture_source.h"
#include "platform/render/text_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace render {
namespace {

constexpr long SCREENS_OF_RASTERS = 4;
constexpr std::size_t FEWEST_BYTES = 2 << 20;
constexpr std::size_t MOST_BYTES = 8 << 20;
/// A larger item is mostly painted again in small places well inside it, where it costs less to paint than to copy.
constexpr long LARGEST_SHARE_OF_SCREEN = 20;

/// The item's alpha is not part of it: the raster is opaque and copied with that alpha.
ItemLook LookOf(const DisplayItem& item, const scene::Transform& t)
{
    // Figures that an item doesn't set stay zero. A text sets the most, 22 of the 24; `at` throws
    // if a new figure no longer fits.
    ItemLook look;
    std::size_t next = 0;
    // Floats go in by their bits, since a conversion to an integer would make 0.25 and 0.75 the
    // same figure.
    const auto add = [&](auto figure) {
        if constexpr (std::is_same_v<decltype(figure), float>)
            look.figures.at(next++) = std::bit_cast<std::uint32_t>(figure);
        else
            look.figures.at(next++) = static_cast<std::uint32_t>(figure);
    };
    for (const float figure :
         {item.rect.min.x, item.rect.min.y, item.rect.max.x, item.rect.max.y, t.xAxis.x, t.xAxis.y, t.yAxis.x,
          t.yAxis.y, t.origin.x, t.origin.y, item.color.r, item.color.g, item.color.b, item.fill.amount})
        add(figure);
    add(item.fill.kind);
    add(item.fill.clockwise);
    // Keeps kinds apart whose later figures happen to have the same bits.
    add(item.content.index());
    if (const auto* shape = std::get_if<ShapeItem>(&item.content)) {
        for (const float figure : {shape->radius, shape->shade, shape->shadow, shape->ring})
            add(figure);
    } else if (const auto* text = std::get_if<TextItem>(&item.content)) {
        for (const float figure : {text->outlineWidth, text->outlineColor.r, text->outlineColor.g, text->outlineColor.b,
                                   text->outlineColor.a})
            add(figure);
        look.layout = text->layout->Id();
    } else if (const auto* picture = std::get_if<PictureItem>(&item.content)) {
        add(picture->picture.Source()->Id());
        add(picture->slice);
        add(picture->fillCenter);
    }
    return look;
}

} // namespace

std::size_t ItemLookHash::operator()(const ItemLook& look) const
{
    std::size_t hash = look.layout;
    for (const std::uint32_t figure : look.figures)
        hash = HashWith(hash, figure);
    return hash;
}

// A screen of 800 by 480 gives 6,144,000 bytes for rasters, within the limits, and a largest area
// of 19,200 pixels.
ItemCache::ItemCache(host::PixelSize screen)
    : largestArea_(static_cast<long>(screen.width) * screen.height / LARGEST_SHARE_OF_SCREEN),
      rasters_(std::clamp(static_cast<std::size_t>(SCREENS_OF_RASTERS * 4 * screen.width * screen.height), FEWEST_BYTES,
                          MOST_BYTES))
{
}

std::optional<ItemRaster> ItemCache::RasterFor(const DisplayItem& item) const
{
    const scene::Transform& t = item.toPixels;
    const auto* picture = std::get_if<PictureItem>(&item.content);
    const bool tiled = picture && picture->slice == 0 && t.Upright(); // such a picture has rasters of its own
    // A full bar, with an amount of 1, may still have a raster.
    const bool bar = item.fill.kind == scene::Image::Fill::Horizontal || item.fill.kind == scene::Image::Fill::Vertical;
    if (tiled || (bar && item.fill.amount < 1))
        return std::nullopt;

    // At whole pixels, so that the raster serves wherever the item moves.
    scene::Transform toRaster = t;
    toRaster.origin = {std::round(t.origin.x), std::round(t.origin.y)};
    // The ink is measured without the clip, so a partly hidden item has the same raster as when it
    // shows whole.
    const PixelRect place = item.Ink(toRaster);
    if (place.Empty() || static_cast<long>(place.Width()) * place.Height() > largestArea_)
        return std::nullopt;
    // An origin at x = 10.4 rounds to 10; with ink from 7 it becomes 3. Moved to 50.2, it gives 50
    // - 47 = 3 again.
    toRaster.origin -= Vec2{static_cast<float>(place.left), static_cast<float>(place.top)};
    return ItemRaster{place, toRaster, LookOf(item, toRaster)};
}

DisplayItem ItemRaster::Look(const DisplayItem& item) const
{
    DisplayItem look = item;
    look.toPixels = toRaster;
    // The item's own bounds and clip are in screen pixels, which mean nothing within the raster.
    look.bounds = look.clip = {0, 0, place.Width(), place.Height()};
    look.color.a = 1;
    return look;
}

} // namespace render
