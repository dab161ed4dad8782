/*
 * Makes and keeps the tiles that pictures are painted from. Get looks a key up and, when it is
 * missing, has Make draw or tint the tile before keeping it. A tile without ink is a null surface,
 * which callers have to expect. GetForZoom also notes the tiles it adds, so that they can be
 * dropped when the size changes or the zoom ends.
 */
#include "platform/render/raster_cache.h"

#include "platform/render/picture_source.h"

#include <span>

namespace render {
namespace {

std::span<std::uint32_t> Pixels(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    const int count = cairo_image_surface_get_stride(surface) / 4 * cairo_image_surface_get_height(surface);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)), static_cast<std::size_t>(count)};
}

Surface BlankTile(const RasterKey& key)
{
    // Tiles at the right and bottom edges are cut to the picture: with a width of 300 and a tile
    // size of 256, the one at `tileLeft` 256 is 44 pixels wide.
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::min(key.tileSize, key.width - key.tileLeft),
                                              std::min(key.tileSize, key.height - key.tileTop)));
}

Surface Rasterise(PictureSource& source, const RasterKey& key)
{
    Surface tile = BlankTile(key);
    const Context cr(cairo_create(tile.get()));
    cairo_translate(cr.get(), -key.tileLeft, -key.tileTop);
    cairo_scale(cr.get(), key.width, key.height);
    const auto axis = [&](std::size_t i) { return static_cast<double>(key.turn.at(i)); };
    // Cairo applies the last transform first: the unit square is centred on the origin, turned,
    // moved back by a half, scaled to the full picture and shifted so that this tile's corner
    // lands on (0, 0).
    const cairo_matrix_t turn{axis(0), axis(1), axis(2), axis(3), 0.5, 0.5};
    cairo_transform(cr.get(), &turn);
    cairo_translate(cr.get(), -0.5, -0.5);
    source.Draw(cr.get());
    const bool blank = std::ranges::all_of(Pixels(tile.get()), [](std::uint32_t pixel) { return pixel == 0; });
    return blank ? nullptr : std::move(tile);
}

Surface Tinted(cairo_surface_t* plain, const RasterKey& key)
{
    if (!plain)
        return nullptr;
    Surface tile = BlankTile(key);
    // Both tiles have the same size, since their keys differ in tint at most, so pixels pair up.
    // Alpha is kept and each colour multiplied: 0x80 under a tint of 0x40 gives 128 * 64 / 255 =
    // 32.
    std::ranges::transform(Pixels(plain), Pixels(tile.get()).begin(), [tint = key.tint](std::uint32_t pixel) {
        const auto channel = [&](int shift) {
            return (pixel >> shift & 0xFF) * (tint >> shift & 0xFF) / 0xFF << shift;
        };
        return (pixel & 0xFF000000) | channel(16) | channel(8) | channel(0);
    });
    cairo_surface_mark_dirty(tile.get());
    return tile;
}

RasterKey Untinted(RasterKey key)
{
    key.tint = RasterKey::UNTINTED;
    return key;
}

} // namespace

std::size_t RasterKeyHash::operator()(const RasterKey& key) const
{
    std::size_t hash = key.picture;
    for (const int figure : {key.width, key.height, key.tileLeft, key.tileTop, key.tileSize})
        hash = HashWith(hash, static_cast<std::size_t>(figure));
    for (const signed char axis : key.turn)
        hash = HashWith(hash, static_cast<std::size_t>(axis));
    return HashWith(hash, key.tint);
}

bool RasterCache::IsAtHand(const RasterKey& key) const
{
    return rasters_.Contains(key) || rasters_.Contains(Untinted(key));
}

Surface RasterCache::Make(PictureSource& source, const RasterKey& key)
{
    if (key.tint == RasterKey::UNTINTED)
        return Rasterise(source, key);
    // Small pictures change their tint all the time; of large ones only the tinted tiles are worth their memory.
    if (key.width <= key.tileSize && key.height <= key.tileSize)
        return Tinted(Get(source, Untinted(key)), key);
    return Tinted(Rasterise(source, key).get(), key);
}

cairo_surface_t* RasterCache::Get(PictureSource& source, const RasterKey& key)
{
    // The optional tells a missing key from one whose tile is null, so a null found here is
    // returned as it is.
    if (const std::optional<cairo_surface_t*> found = rasters_.Find(key))
        return *found;
    return rasters_.Keep(key, Make(source, key));
}

cairo_surface_t* RasterCache::GetForZoom(PictureSource& source, const RasterKey& key)
{
    // Size and tile position stay at their defaults, so tiles of every size of a picture with this
    // turn and tint share one list.
    const RasterKey picture{.picture = key.picture, .turn = key.turn, .tint = key.tint};
    std::vector<RasterKey>& tiles = zoomed_[picture];
    if (!tiles.empty() && (tiles.front().width != key.width || tiles.front().height != key.height)) {
        for (const RasterKey& tile : tiles)
            rasters_.Forget(tile);
        tiles.clear();
    }
    // This has to be asked before Get adds the tile. Tiles from before the zoom are not noted, so
    // EndZoom leaves them alone.
    if (!rasters_.Contains(key))
        tiles.push_back(key);
    return Get(source, key);
}

void RasterCache::EndZoom()
{
    for (const auto& [picture, tiles] : zoomed_) {
        for (const RasterKey& tile : tiles)
            rasters_.Forget(tile);
    }
    zoomed_.clear();
}

} // namespace render
