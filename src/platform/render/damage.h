// The places of the screen, or of a picture of it, that a frame must paint again.
//
// Made anew in every frame from the differences between the list that the screen shows and the next one; taken, and
// so emptied, when the frame paints. A picture that the frame left coarse is added again for the next one. It holds
// at most a few dozen places: beyond that it paints the box around them.
#pragma once

#include "platform/render/display_list.h"

#include <span>
#include <vector>

namespace render {

long Area(const PixelRect& place);
/// The box around both.
PixelRect Around(const PixelRect& a, const PixelRect& b);

/// Calls `visit` with each index of `count` items from `offset` on that lies outside the ranges, which are in order,
/// until it returns true.
template <typename Visit>
void ForEachOutside(std::span<const ItemRange> ranges, std::size_t offset, std::size_t count, Visit visit)
{
    const std::size_t end = offset + count;
    std::size_t index = offset;
    for (const ItemRange& range : ranges) {
        for (; index < std::min<std::size_t>(range.first, end); ++index) {
            if (visit(index - offset))
                return;
        }
        index = std::max<std::size_t>(index, range.end);
    }
    for (; index < end; ++index) {
        if (visit(index - offset))
            return;
    }
}

/// The places to paint again. Each is painted whole, so two may overlap a little, as two turning wheels side by side
/// do, rather than be joined into a box that is mostly neither.
class Damage {
public:
    void Add(PixelRect place);
    /// The places of the items that differ between the lists.
    void AddDifferences(std::span<const DisplayItem> before, std::span<const DisplayItem> after);
    /// As above, where the lists from `offset` on are parts of two that hold the same items in the places `same`.
    void AddDifferences(std::span<const DisplayItem> before, std::span<const DisplayItem> after,
                        std::span<const ItemRange> same, std::size_t offset);

    std::vector<PixelRect> Take() { return std::exchange(places_, {}); }
    bool Empty() const { return places_.empty(); }
    std::span<const PixelRect> Places() const { return places_; }

private:
    std::vector<PixelRect> places_;
};

} // namespace render
