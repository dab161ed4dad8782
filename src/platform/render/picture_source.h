#pragma once

#include "platform/picture.h"
#include "platform/render/handles.h"

#include <cstdint>
#include <string>

namespace render {

/// The drawing behind a `Picture`: an SVG file, read on first use, a decoded PNG, or contours.
class PictureSource {
public:
    PictureSource(std::string name, std::string svgPath);
    explicit PictureSource(Surface bitmap);
    PictureSource(Vec2 size, std::vector<Contour> contours);

    const std::string& Name() const { return name_; }
    /// Never given to another picture of this run.
    std::uint32_t Id() const { return id_; }
    Vec2 Size();
    float AlphaAt(Vec2 point);
    /// How far from the centre of the square that it fills its ink reaches at most, a share of the square's side: at
    /// most half its diagonal. A picture that turns about its centre shows within that circle. Measured once, in a
    /// raster.
    float InkReach();

    /// Fills the square from (0, 0), its top left corner, to (1, 1).
    void Draw(cairo_t* cr);

private:
    void Open();
    /// A raster of that side that the drawing fills.
    Surface InSquare(int side);

    std::string name_;
    std::string path_;
    std::uint32_t id_;
    bool opened_ = false;
    bool measured_ = false;
    float inkReach_ = -1; ///< -1 until measured
    Surface drawing_;
    std::vector<Contour> contours_;
    Vec2 size_{1, 1};
    Vec2 drawnSize_; ///< within `drawing_`
};

} // namespace render
