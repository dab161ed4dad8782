#include "platform/render/kept_looks.h"

#include "platform/render/picture_room.h"

#include <bit>
#include <ranges>

namespace render {
namespace {

/// The most that the pictures of the looks of places take on a large screen.
constexpr std::size_t PAINTED_BYTES = 3 << 20;
/// Painted frames without use after which the picture of a look may make room for another.
constexpr std::uint64_t PAINTED_FRAMES = 240;
/// The looks in a row that must come back after as many before a place keeps pictures of its looks.
constexpr std::size_t STEADY_LOOKS = 8;
/// Places whose looks are remembered at a time.
constexpr std::size_t PLACES_WATCHED = 16;

} // namespace

std::size_t LookOf(std::span<const DisplayItem* const> shown)
{
    std::size_t hash = shown.size();
    const auto add = [&hash](auto value) {
        if constexpr (std::is_same_v<decltype(value), float>)
            hash = HashWith(hash, std::bit_cast<std::uint32_t>(value));
        else
            hash = HashWith(hash, static_cast<std::size_t>(value));
    };
    for (const DisplayItem* item : shown) {
        add(reinterpret_cast<std::uintptr_t>(item->node));
        for (const int edge : {item->bounds.left, item->bounds.top, item->bounds.right, item->bounds.bottom})
            add(edge);
        const scene::Transform& t = item->toPixels;
        for (const float figure : {t.xAxis.x, t.xAxis.y, t.yAxis.x, t.yAxis.y, t.origin.x, t.origin.y, item->color.r,
                                   item->color.g, item->color.b, item->color.a, item->fill.amount})
            add(figure);
        add(item->content.index());
    }
    return hash;
}

/// The pictures of looks of places take at most one and a half screens, and no more than a small screen's.
std::size_t KeptLooks::Limit() const
{
    return std::min(3 * PictureBytes(screen_) / 2, PAINTED_BYTES);
}

bool KeptLooks::Copy(cairo_t* cr, std::span<const DisplayItem* const> shown, const PixelRect& place, std::size_t look)
{
    for (Painted& picture : painted_) {
        if (picture.look == look && picture.rect == place &&
            std::ranges::equal(picture.items, shown,
                               [](const DisplayItem& a, const DisplayItem* b) { return a == *b; })) {
            picture.usedIn = frames_;
            CopyRows(cairo_get_target(cr), picture.surface.get(), place, place);
            return true;
        }
    }
    return false;
}

std::size_t KeptLooks::See(const PixelRect& place, std::size_t look)
{
    auto watched = std::ranges::find(placeLooks_, place, &PlaceLooks::rect);
    if (watched == placeLooks_.end()) {
        if (placeLooks_.size() == PLACES_WATCHED)
            placeLooks_.erase(std::ranges::min_element(placeLooks_, {}, &PlaceLooks::usedIn));
        watched = placeLooks_.insert(placeLooks_.end(), PlaceLooks{place});
    }
    watched->usedIn = frames_;
    // The looks since this one last showed, which all would want pictures; none when it did not show lately.
    std::size_t cycle = 0;
    for (std::size_t back = 1; back <= PlaceLooks::REMEMBERED && cycle == 0; ++back) {
        if (watched->looks[(watched->next + PlaceLooks::REMEMBERED - back) % PlaceLooks::REMEMBERED] == look)
            cycle = back;
    }
    watched->looks[watched->next] = look;
    watched->next = (watched->next + 1) % PlaceLooks::REMEMBERED;
    // Only a place that goes round its looks in a steady cycle shows them again: a crank that runs down turns to
    // other angles after a turn or two. One whose looks would take more than three quarters of the room keeps none
    // of them, so that it drives out nobody's.
    const bool steady = cycle != 0 && cycle == std::exchange(watched->cycle, cycle);
    watched->steadyLooks = steady ? watched->steadyLooks + 1 : 0;
    const bool worth = steady && watched->steadyLooks >= std::min(cycle, STEADY_LOOKS) &&
                       4 * cycle * PictureBytes(place) <= 3 * Limit();
    return worth ? cycle : 0;
}

void KeptLooks::Keep(cairo_t* cr, std::span<const DisplayItem* const> shown, const PixelRect& place, std::size_t look,
                     std::size_t cycle)
{
    const std::size_t bytes = PictureBytes(place);
    auto own = painted_ | std::views::filter([&](const Painted& kept) { return kept.rect == place; });
    if (static_cast<std::size_t>(std::ranges::distance(own)) >= cycle) {
        paintedBytes_ -= bytes;
        painted_.erase(std::ranges::min_element(own, {}, &Painted::usedIn).base());
    }
    // What is kept stays while it is used: letting the oldest go for a new look would drive out, one by one, the
    // looks of a place that comes back to them in turn.
    if (paintedBytes_ + bytes > Limit()) {
        std::erase_if(painted_, [&](const Painted& kept) {
            const bool unused = frames_ - kept.usedIn > PAINTED_FRAMES;
            if (unused)
                paintedBytes_ -= PictureBytes(kept.rect);
            return unused;
        });
        if (paintedBytes_ + bytes > Limit())
            return;
    }
    Painted picture{place, look, {}, NewPicture(place.Width(), place.Height()), frames_};
    if (cairo_surface_status(picture.surface.get()) != CAIRO_STATUS_SUCCESS)
        return;
    CopyRows(picture.surface.get(), cairo_get_target(cr), {0, 0, screen_.width, screen_.height}, place, place);
    for (const DisplayItem* item : shown)
        picture.items.push_back(*item);
    paintedBytes_ += bytes;
    painted_.push_back(std::move(picture));
}

} // namespace render
