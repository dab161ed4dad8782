/*
 * Keeps small pictures of the unchanged items beneath a place, so that a repaint copies pixels and
 * paints only what lies above them. PaintOn first looks for a kept picture whose items still match
 * the lowest ones shown, then compares with the last frame to see whether Make could paint one
 * that holds more. Age counts the frames since PaintOn last used a picture. Bytes that Make takes
 * from the shared room go back when Age drops a picture or Make evicts one.
 */
#include "platform/render/under_pictures.h"

namespace render {
namespace {

/// Painted frames without use after which the picture under a place is let go; a clock changes once a second.
constexpr int UNDER_FRAMES = 120;
/// Such a picture reaches this share of the place's larger side beyond each of its edges, so that it serves a turning
/// item at every angle.
constexpr int UNDER_REACH = 8;

} // namespace

std::size_t UnderPictures::Limit() const
{
    return 3 * PictureBytes(screen_) / 8;
}

void UnderPictures::Age(bool all)
{
    std::erase_if(unders_, [&](Under& under) {
        const bool old = ++under.framesUnused > UNDER_FRAMES || all;
        // The bytes go back here because erase_if asks once for each picture and then destroys
        // those that it was told to.
        if (old)
            taken_.GiveBack(PictureBytes(under.rect));
        return old;
    });
}

UnderPictures::Under* UnderPictures::Make(Brushes& brushes, std::span<const DisplayItem> items, const PixelRect& place,
                                          std::span<const DisplayItem* const> shown, std::size_t lying)
{
    // An 80 by 40 place has a reach of 10, so its picture is 100 by 60 before the screen's edges
    // cut it.
    const int reach = std::max(place.Width(), place.Height()) / UNDER_REACH;
    const PixelRect rect = place.Grown(reach).Within({0, 0, screen_.width, screen_.height});
    const std::size_t bytes = PictureBytes(rect);
    if (3 * bytes > Limit())
        return nullptr;
    Under under{rect, {}, NewPicture(rect.Width(), rect.Height())};
    // `shown[lying]` must point into `items`: its distance from the start is the number of items
    // below the lowest change.
    for (const DisplayItem& item : items.first(static_cast<std::size_t>(shown[lying] - items.data()))) {
        if (!item.bounds.Within(rect).Empty())
            under.items.push_back(item);
    }
    cairo_surface_set_device_offset(under.surface.get(), -rect.left, -rect.top);
    const Context cr(cairo_create(under.surface.get()));
    Painter painter = brushes.Start(cr.get(), false);
    PaintPlace(cr.get(), painter, under.items, rect, nullptr);
    brushes.Count(painter);
    // Every return of null comes before the eviction below, so it leaves `unders_` as it was and
    // the picture that PaintOn had found stays valid.
    if (!painter.Unfinished().empty() || cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    cairo_surface_flush(under.surface.get());
    while (!unders_.empty() && taken_.Bytes() + bytes > Limit()) {
        taken_.GiveBack(PictureBytes(unders_.front().rect));
        unders_.erase(unders_.begin());
    }
    taken_.Take(bytes);
    return &unders_.emplace_back(std::move(under));
}

bool UnderPictures::PaintOn(cairo_t* cr, Painter& painter, Brushes& brushes, std::span<const DisplayItem> items,
                            std::span<const DisplayItem* const> shown, const PixelRect& place,
                            std::optional<std::span<const DisplayItem>> before)
{
    Under* found = nullptr;
    std::size_t lying = 0;
    for (Under& under : unders_) {
        if (under.rect.Within(place) != place)
            continue;
        const std::vector<const DisplayItem*> held = ShownIn(under.items, place);
        if (held.size() > lying && held.size() <= shown.size() &&
            SameItems(held, std::span(shown).first(held.size()))) {
            found = &under;
            lying = held.size();
        }
    }
    if (before) {
        const std::vector<const DisplayItem*> was = ShownIn(*before, place);
        // Counts the equal leading items: A B C against A B X gives 2. It must stay below the size
        // of `shown`, since Make reads `shown[same]`.
        const auto same = static_cast<std::size_t>(
            std::ranges::mismatch(shown, was, [](auto* a, auto* b) { return *a == *b; }).in1 - shown.begin());
        if (same > lying && same < shown.size()) {
            if (Under* made = Make(brushes, items, place, shown, same)) {
                found = made;
                lying = same;
            }
        }
    }
    if (!found)
        return false;
    found->framesUnused = 0;
    CopyRows(cairo_get_target(cr), found->surface.get(), found->rect, place);
    for (const DisplayItem* item : std::span(shown).subspan(lying))
        painter.Paint(*item, place);
    return true;
}

} // namespace render
