// Pictures of what lies under small places that change frame after frame, such as a turning crank, a pulsing button
// or a clock.
//
// Made when a place is painted again and more of the items that it showed last stayed as they were than a picture
// at hand holds: of what lies under its lowest change, a little beyond the place so that it serves a turning item at
// every angle. A frame that paints the place copies the picture and paints only the changed item and those above;
// one that the items under the place no longer match is not used. Together they take at most three eighths of a
// screen, each at most a third of that, from the room of the rasters; the oldest go first for a new one, any goes
// after 120 painted frames unused, and all go under a zoom or a fade.
#pragma once

#include "platform/render/picture_room.h"
#include "platform/render/place_painting.h"

#include <optional>

namespace render {

class UnderPictures {
public:
    UnderPictures(host::PixelSize screen, PictureRoom& room) : screen_(screen), taken_(room) {}

    /// Lets go of those that were not used of late, or of all of them; called once in each frame that paints.
    void Age(bool all);
    /// Paints the place, where `items` show `shown`, on a picture of what lies under its changes, and returns whether
    /// it did. `before`, the items that the screen showed last, tells where a new picture is worth making.
    bool PaintOn(cairo_t* cr, Painter& painter, Brushes& brushes, std::span<const DisplayItem> items,
                 std::span<const DisplayItem* const> shown, const PixelRect& place,
                 std::optional<std::span<const DisplayItem>> before);

private:
    struct Under {
        PixelRect rect;
        DisplayList items; ///< those that lie in `rect`, under the lowest change of the place that it was made for
        Surface surface;   ///< of `rect`, in the screen's pixels
        int framesUnused = 0;
    };

    Under* Make(Brushes& brushes, std::span<const DisplayItem> items, const PixelRect& place,
                std::span<const DisplayItem* const> shown, std::size_t lying);
    std::size_t Limit() const;

    host::PixelSize screen_;
    RoomTaken taken_;
    std::vector<Under> unders_; ///< the oldest first
};

} // namespace render
