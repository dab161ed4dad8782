#pragma once

#include "platform/geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace render {
class PictureSource;
}

/// An area bounded by closed rings; a ring within another is a hole.
struct Contour {
    std::vector<std::vector<Vec2>> rings;
    float opacity = 1; ///< of the area; its edge is always drawn
};

/// A drawing that an image or a board sprite can show. Cheap to copy; an empty one shows nothing.
class Picture {
public:
    Picture() = default;

    /// The SVG file `assets/sprites/<name>.svg`, or an empty picture when there is none. The file is read on first use.
    static Picture Find(std::string_view name);
    /// An SVG file outside the assets, by its full path; empty when there is none.
    static Picture FromFile(const std::string& path);
    /// A picture from the bytes of a PNG file. Throws when they cannot be decoded.
    static Picture FromPng(std::string_view bytes);
    /// White areas with a grey edge that stays a hairline at any size. Points count from the picture's centre, y up.
    static Picture FromContours(Vec2 size, std::vector<Contour> contours);

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Picture&) const = default;

    /// The name it was found by; empty for an empty picture.
    std::string Name() const;
    /// Its own size: the SVG's width and height, else its view box, or the PNG's pixels.
    Vec2 Size() const;
    /// The opacity at a point, with (0, 0) bottom left and (1, 1) top right.
    float AlphaAt(Vec2 point) const;

    render::PictureSource* Source() const { return source_.get(); }

private:
    explicit Picture(std::shared_ptr<render::PictureSource> source) : source_(std::move(source)) {}

    std::shared_ptr<render::PictureSource> source_;
};
