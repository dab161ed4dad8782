#pragma once

#include "platform/host.h"
#include "platform/render/pixel_rect.h"

#include <memory>
#include <string>
#include <vector>

namespace render {

/// What shows where nothing is drawn.
inline constexpr Color BACKDROP{0.05f, 0.075f, 0.11f, 1};

/// Keeps a picture of the scene up to date by painting only the places that changed.
class Renderer {
public:
    enum class Pace {
        Exact,  ///< every picture is sharp at once
        Smooth, ///< a frame spends only so long on new rasters and sharpens the rest in the next ones
    };

    Renderer(host::PixelSize size, Pace pace);
    ~Renderer();

    /// Returns the places it painted: none when the scene stood still.
    std::vector<PixelRect> Draw();
    /// Whether the next `Draw` would paint nothing while the scene stands still: no picture is left to sharpen, nor a
    /// zoom to end.
    bool Settled() const;
    /// From now on paints into memory that the caller owns, rows of `Size` xRGB pixels `stride` bytes apart, which
    /// must outlive the renderer or the next call; null paints into its own memory again. The next `Draw` paints
    /// everything.
    void PaintInto(unsigned char* pixels, int stride);

    host::PixelSize Size() const;
    /// Rows of 32-bit xRGB pixels, `Stride` bytes apart.
    unsigned char* Pixels() const;
    int Stride() const;
    std::string ToPng() const;
    /// How many times the last `Draw` painted an item, whether drawn or copied from its raster.
    std::size_t ItemsPainted() const;
    /// The memory that its rasterised pictures take.
    std::size_t CachedBytes() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The scene as it is now, as the bytes of a PNG file.
std::string CapturePng(host::PixelSize size);

} // namespace render
