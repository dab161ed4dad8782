// The picture of what lies under a veil, as a fade shows it.
//
// A veil is the lowest item that covers half of the screen or more and changed only its colour. The picture is made
// in the first frame of a fade, when the rasters leave the room two screens of it and what lies under the veil
// changed in less than half of the screen (a zoom under the veil changes more); a fade that follows a zoom towards a
// known size takes that zoom's picture. Each frame of the fade brings it up to date where what lies under the veil
// changed, copies it and paints only the veil and what lies above. It goes when it no longer may be made, or once
// no veil changed for a second.
#pragma once

#include "platform/render/picture_room.h"
#include "platform/render/place_painting.h"
#include "platform/render/zoom_picture.h"

#include <optional>

namespace render {

class Underlay {
public:
    explicit Underlay(host::PixelSize screen) : screen_(screen) {}

    /// In a frame that flattened the scene, which changed from `shown` to `next` outside the places `same`: whether
    /// the frame copies the picture under the veil, which then is `Veil`.
    bool Take(const DisplayList& shown, const DisplayList& next, std::span<const ItemRange> same,
              const PictureRoom& room, ZoomPicture& zoom, std::size_t boardItems);
    /// The index of the veil in the list that the frame shows, once `Take` said so.
    std::size_t Veil() const { return veil_; }
    /// Brings the picture up to date and returns the places where it changed.
    std::vector<PixelRect> Paint(Brushes& brushes, bool zooming);
    cairo_surface_t* Surface() const { return picture_->surface.get(); }
    /// The places that its last `Paint` left coarse.
    std::span<const PixelRect> Coarse() const { return picture_->damage.Places(); }

private:
    struct Picture {
        render::Surface surface;
        DisplayList items; ///< those under the veil
        Damage damage;
        int framesUnused = 0;
    };

    host::PixelSize screen_;
    std::optional<Picture> picture_;
    std::size_t veil_ = 0;
};

} // namespace render
