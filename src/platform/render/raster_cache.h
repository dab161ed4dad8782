#pragma once

#include "platform/render/surface_cache.h"

#include <array>
#include <cstdint>
#include <vector>

namespace render {

class PictureSource;

/// Names one tile of a picture at one size, turn and tint.
struct RasterKey {
    static constexpr int TILE = 256;
    static constexpr std::uint32_t UNTINTED = 0xFFFFFF;

    std::uint32_t picture = 0;
    int width = 0; ///< of the whole picture, in pixels
    int height = 0;
    /// Where the picture's x and y axes point on the screen, as -1, 0 or 1: xx, xy, yx, yy.
    std::array<signed char, 4> turn{1, 0, 0, 1};
    std::uint32_t tint = UNTINTED;
    int tileLeft = 0;
    int tileTop = 0;
    int tileSize = TILE;

    bool operator==(const RasterKey&) const = default;
};

struct RasterKeyHash {
    std::size_t operator()(const RasterKey& key) const;
};

/// Rasterised pictures, of which the least recently used go when they pass the byte limit.
class RasterCache {
public:
    explicit RasterCache(std::size_t byteLimit) : rasters_(byteLimit) {}

    /// Whether `Get` would answer without reading the drawing.
    bool IsAtHand(const RasterKey& key) const;
    /// Null for a tile without any ink. Valid until the next call.
    cairo_surface_t* Get(PictureSource& source, const RasterKey& key);
    std::size_t Bytes() const { return rasters_.Bytes(); }
    /// Gives room to others, or takes it back.
    void SetLimit(std::size_t byteLimit) { rasters_.SetLimit(byteLimit); }
    /// Keeps the rasters of the last frames beyond the limit, up to the ceiling.
    void KeepFramesUpTo(std::uint64_t frames, std::size_t ceiling) { rasters_.KeepFramesUpTo(frames, ceiling); }
    void BeginFrame() { rasters_.BeginFrame(); }

    /// As `Get`, for a zoom: such rasters serve only while it lasts, and only those of the size last asked for of
    /// each picture are kept.
    cairo_surface_t* GetForZoom(PictureSource& source, const RasterKey& key);
    /// Lets go of the rasters that the zoom asked for.
    void EndZoom();

private:
    Surface Make(PictureSource& source, const RasterKey& key);

    SurfaceCache<RasterKey, RasterKeyHash> rasters_;
    /// The tiles that a zoom asked for, by the picture, turn and tint that they show.
    std::unordered_map<RasterKey, std::vector<RasterKey>, RasterKeyHash> zoomed_;
};

} // namespace render
