#pragma once

#include "platform/geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace render {
class PictureSource;
}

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

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Picture&) const = default;

    /// The name it was found by; empty for an empty picture.
    std::string Name() const;
    /// Its own size: the SVG's view box or the PNG's pixels.
    Vec2 Size() const;
    /// The opacity at a point, with (0, 0) bottom left and (1, 1) top right.
    float AlphaAt(Vec2 point) const;

    render::PictureSource* Source() const { return source_.get(); }

private:
    explicit Picture(std::shared_ptr<render::PictureSource> source) : source_(std::move(source)) {}

    std::shared_ptr<render::PictureSource> source_;
};
