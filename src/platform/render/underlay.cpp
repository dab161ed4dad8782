#include "platform/render/underlay.h"

#include <numeric>

namespace render {
namespace {

/// The share of the screen above which a change of colour alone counts as a veil over the rest.
constexpr long VEIL_SHARE = 2;
/// Frames without a veil after which the picture under the last one is let go.
constexpr int UNDERLAY_FRAMES = 60;

bool DiffersInColorAlone(const DisplayItem& before, const DisplayItem& after)
{
    DisplayItem recolored = before;
    recolored.color = after.color;
    return recolored == after;
}

/// The lowest item that covers most of the screen and changed only its colour, as a fade does; none when the list
/// changed otherwise in length. The lists hold the same items in the places `same`.
std::optional<std::size_t> VeilOf(const DisplayList& before, const DisplayList& after, std::span<const ItemRange> same,
                                  host::PixelSize size)
{
    if (before.size() != after.size())
        return std::nullopt;
    const long large = static_cast<long>(size.width) * size.height / VEIL_SHARE;
    std::optional<std::size_t> veil;
    ForEachOutside(same, 0, after.size(), [&](std::size_t i) {
        if (before[i] != after[i] && Area(after[i].bounds) >= large && DiffersInColorAlone(before[i], after[i]))
            veil = i;
        return veil.has_value();
    });
    return veil;
}

} // namespace

bool Underlay::Take(const DisplayList& shown, const DisplayList& next, std::span<const ItemRange> same,
                    const PictureRoom& room, ZoomPicture& zoom, std::size_t boardItems)
{
    const std::optional<std::size_t> found = VeilOf(shown, next, same, screen_);
    if (!found) {
        if (picture_ && ++picture_->framesUnused > UNDERLAY_FRAMES)
            picture_.reset();
        return false;
    }
    const std::span<const DisplayItem> under = std::span(next).first(*found);
    // A picture of what lies under the veil is worth its memory only while that stands still, unlike a zoom.
    Damage changedUnder;
    changedUnder.AddDifferences(picture_ ? picture_->items : std::span(shown).first(*found), under);
    const std::vector<PixelRect> changed = changedUnder.Take();
    if (std::transform_reduce(changed.begin(), changed.end(), 0L, std::plus<>(), Area) * VEIL_SHARE >=
        static_cast<long>(screen_.width) * screen_.height) {
        picture_.reset();
        return false;
    }
    // It shares the room of the rasters, leaves them a screen of it to grow into, and goes first when they want it.
    if (room.Rasters().Bytes() + 2 * room.Screen() > room.Total()) {
        picture_.reset();
        return false;
    }
    if (!picture_) {
        if (std::optional<ZoomPicture::Painted> zoomed = zoom.HandOver(under, boardItems)) {
            // The board as the zoom ended is at hand: only what lies above it and under the veil is painted.
            picture_.emplace(Picture{std::move(zoomed->surface), std::move(zoomed->items)});
        } else {
            picture_.emplace(Picture{NewPicture(screen_.width, screen_.height)});
            picture_->damage.Add({0, 0, screen_.width, screen_.height});
        }
    }
    zoom.LetGo();
    veil_ = *found;
    picture_->damage.AddDifferences(picture_->items, under);
    picture_->items.assign(under.begin(), under.end());
    picture_->framesUnused = 0;
    return true;
}

std::vector<PixelRect> Underlay::Paint(Brushes& brushes, bool zooming)
{
    return Repaint(picture_->surface.get(), picture_->items, picture_->damage, brushes, zooming);
}

} // namespace render
