// Pictures of the looks of a place that goes round a few of them in a steady cycle, such as the help button's ring,
// which fills in fifty steps and starts again.
//
// A place's looks are watched as hashes of the items that show there, for at most sixteen places at a time. Once a
// place has come back to its looks in a steady cycle, each look is kept, as it was painted, with the items that
// showed; a frame that shows a kept look again copies its picture and paints nothing. A place keeps at most the looks
// of its cycle, and none where they would fill three quarters of the room: one and a half screens, at most 3 MB. What
// is kept stays while it is used, so that the cycles of two places do not drive out each other's looks in turn; a
// look unused for 240 painted frames makes room for another. None is used or kept under a zoom or a fade.
#pragma once

#include "platform/render/place_painting.h"

#include <array>
#include <cstdint>

namespace render {

/// The items' hash, of what sets them apart in a place that changes again and again; equal items have equal hashes.
std::size_t LookOf(std::span<const DisplayItem* const> shown);

class KeptLooks {
public:
    explicit KeptLooks(host::PixelSize screen) : screen_(screen) {}

    /// Called in each frame that paints, before its places.
    void BeginFrame() { ++frames_; }
    /// Notes the look that the place shows in this frame. Returns the looks in its cycle where a picture of it is
    /// worth keeping: it came back in a steady cycle of looks that all fit in the room; otherwise none.
    std::size_t See(const PixelRect& place, std::size_t look);
    /// Copies the picture of the place's look, when it was kept, and returns whether it did.
    bool Copy(cairo_t* cr, std::span<const DisplayItem* const> shown, const PixelRect& place, std::size_t look);
    /// Keeps a picture of the place's look as it was just painted, where there is room. A place keeps at most the
    /// looks of its cycle: those of a cycle that it left give way to the new one's.
    void Keep(cairo_t* cr, std::span<const DisplayItem* const> shown, const PixelRect& place, std::size_t look,
              std::size_t cycle);

private:
    /// A picture of a place as it was painted, with the items that showed there.
    struct Painted {
        PixelRect rect;
        std::size_t look; ///< the hash of the items
        std::vector<DisplayItem> items;
        Surface surface;
        std::uint64_t usedIn = 0; ///< the frame
    };

    /// The hashes of the last looks of a place, so that a look is kept as a picture only once it came back: a place
    /// that passes through more looks than this before one comes again, such as a turning crank, keeps none.
    struct PlaceLooks {
        static constexpr std::size_t REMEMBERED = 64;
        PixelRect rect;
        std::array<std::size_t, REMEMBERED> looks{};
        std::size_t next = 0;
        std::size_t cycle = 0;       ///< the looks between the last one that came back and its last showing
        std::size_t steadyLooks = 0; ///< the looks in a row that came back after as many
        std::uint64_t usedIn = 0;
    };

    std::size_t Limit() const;

    host::PixelSize screen_;
    std::vector<Painted> painted_;
    std::size_t paintedBytes_ = 0;
    std::vector<PlaceLooks> placeLooks_;
    std::uint64_t frames_ = 0;
};

} // namespace render
