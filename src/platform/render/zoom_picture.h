// The board as a zoom towards a known size shows it at its end, painted once.
//
// Made in the first frame in which the camera eases towards a size of its own, as under the start's curtain, when a
// picture of the screen's size stretched to the board as it is now leaves no pixel uncovered and the room holds two
// screens beside the pictures under places; it takes a screen of the room from the rasters. Each frame of the zoom
// stretches it over the screen and paints only what lies above the board; a change on the board, such as a turning
// crank, is painted into it first. The frame that reaches the end shows it as it is. It goes when the ease is given
// up or aims elsewhere, or ten frames after the zoom, unless the fade that goes on takes it as what lies under its
// veil.
#pragma once

#include "platform/render/damage.h"
#include "platform/render/picture_room.h"
#include "platform/render/place_painting.h"

#include <optional>

namespace render {

class ZoomPicture {
public:
    ZoomPicture(host::PixelSize screen, PictureRoom& room) : screen_(screen), taken_(room) {}

    /// In a frame that flattened the scene into `next`: whether the frame takes the board from the picture.
    bool Follow(const Flattener& flattener, std::span<const DisplayItem> next, bool zooming);
    /// In a frame that did not: whether a zoom that stopped short of its end no longer takes the board from it.
    bool StopsShort(bool zooming);
    bool Stretching() const { return stretch_ != Stretch::None; }
    /// Whether the screen showed the board stretched or coarse from the picture, which a sharp frame paints over
    /// wholly; forgets it.
    bool TakeStretched() { return std::exchange(stretched_, false); }

    /// Brings the picture up to date, sharp as it will show at the end; returns whether it is wholly painted.
    bool Paint(Brushes& brushes);
    /// The picture, and how it maps to the screen's pixels through the camera as it is now; notes that the screen
    /// shows the board from it.
    std::pair<cairo_surface_t*, scene::Transform> Shown();

    /// The picture and its items, when it shows the board as the items under a veil hold it, wholly painted. It goes
    /// in any case.
    struct Painted {
        Surface surface;
        DisplayList items;
    };
    std::optional<Painted> HandOver(std::span<const DisplayItem> under, std::size_t boardItems);
    void LetGo();

private:
    /// How a frame shows the board, when it takes it from the picture.
    enum class Stretch {
        None,
        Approximately, ///< stretched from the picture
        Exactly,       ///< the picture as it is: the zoom has reached its end
    };

    struct Picture {
        scene::Transform toPixels; ///< the board's at the end of the zoom
        Surface surface;
        DisplayList items; ///< the board's at the end of the zoom
        Damage damage;
        int framesUnused = 0;
    };

    Stretch Take(const Flattener& flattener, std::span<const DisplayItem> next, bool zooming);

    host::PixelSize screen_;
    RoomTaken taken_;
    std::optional<Picture> picture_;
    DisplayList ending_;              ///< the board's items at a zoom's end, made anew in each frame of the zoom
    Stretch stretch_ = Stretch::None; ///< how the frames since the last flattening take the board from the picture
    bool stretched_ = false;          ///< the screen shows the board stretched, or drawn coarsely, from the picture
};

} // namespace render
