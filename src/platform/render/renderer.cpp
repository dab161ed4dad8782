#include "platform/render/renderer.h"

#include "platform/debug_log.h"
#include "platform/render/painter.h"
#include "platform/scene/camera.h"

#include <array>
#include <bit>
#include <cstring>
#include <numeric>
#include <optional>
#include <ranges>
#include <span>

namespace render {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto RASTER_TIME = std::chrono::milliseconds(8);
/// A zoom has ended when the board's scale stayed put this long.
constexpr auto ZOOM_PAUSE = std::chrono::milliseconds(100);
/// Beyond this many separate places it is cheaper to paint the box around them.
constexpr std::size_t MOST_PLACES = 24;

std::size_t ScreenBytes(host::PixelSize size)
{
    constexpr std::size_t BYTES_PER_PIXEL = 4;
    return BYTES_PER_PIXEL * static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
}

/// Those of a picture of the place.
std::size_t BytesOf(const PixelRect& place)
{
    return ScreenBytes({place.Width(), place.Height()});
}

/// Room for the rasters of two and a half screens of pixels: a full screen of the full board takes a little over two.
/// A zoom keeps the rasters of one size of each picture at a time.
std::size_t CacheLimit(host::PixelSize size)
{
    constexpr std::size_t HALF_SCREENS = 5;
    return std::clamp<std::size_t>(HALF_SCREENS * ScreenBytes(size) / 2, 12 << 20, 32 << 20);
}

PixelRect Around(const PixelRect& a, const PixelRect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

long Area(const PixelRect& place)
{
    return static_cast<long>(place.Width()) * place.Height();
}

/// Whether two places that overlap are better painted as the box around them, which is not much larger.
bool WorthJoining(const PixelRect& a, const PixelRect& b)
{
    constexpr long SLACK = 4; // the box may be a quarter larger than the two
    return !a.Within(b).Empty() && Area(Around(a, b)) * SLACK <= (Area(a) + Area(b)) * (SLACK + 1);
}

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
    void Add(PixelRect place)
    {
        const bool tooMany = places_.size() >= MOST_PLACES;
        for (auto other = places_.begin(); other != places_.end();) {
            if (tooMany || WorthJoining(*other, place)) {
                place = Around(place, *other);
                places_.erase(other);
                other = places_.begin();
            } else {
                ++other;
            }
        }
        places_.push_back(place);
    }

    void AddDifferences(std::span<const DisplayItem> before, std::span<const DisplayItem> after)
    {
        while (!before.empty() && !after.empty() && before.back() == after.back()) {
            before = before.first(before.size() - 1);
            after = after.first(after.size() - 1);
        }
        for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
            if (i < before.size() && i < after.size() && before[i] == after[i])
                continue;
            if (i < before.size())
                Add(before[i].bounds);
            if (i < after.size())
                Add(after[i].bounds);
        }
    }

    /// As above, where the lists from `offset` on are parts of two that hold the same items in the places `same`.
    void AddDifferences(std::span<const DisplayItem> before, std::span<const DisplayItem> after,
                        std::span<const ItemRange> same, std::size_t offset)
    {
        if (before.size() != after.size())
            return AddDifferences(before, after);
        ForEachOutside(same, offset, after.size(), [&](std::size_t i) {
            if (!(before[i] == after[i])) {
                Add(before[i].bounds);
                Add(after[i].bounds);
            }
            return false;
        });
    }

    std::vector<PixelRect> Take() { return std::exchange(places_, {}); }
    bool Empty() const { return places_.empty(); }

private:
    std::vector<PixelRect> places_;
};

/// Whether the item hides everything that lies under it in that place.
bool Covers(const DisplayItem& item, const PixelRect& place)
{
    const auto* shape = std::get_if<ShapeItem>(&item.content);
    return shape && shape->ring == 0 && item.color.a == 1 && item.fill.kind == scene::Image::Fill::None &&
           place.Within(item.clip) == place && item.ShapeSurrounds(place);
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned length)
{
    static_cast<std::string*>(closure)->append(data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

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

/// Replaces the pixels of the place by those of a picture that lies at `from` in the screen's pixels and holds the
/// place, as `CopyIn` does but row by row, without the drawing library's clip and pattern. The target's corner lies
/// at `at`.
void CopyRows(cairo_surface_t* target, cairo_surface_t* picture, const PixelRect& from, const PixelRect& place,
              const PixelRect& at = {})
{
    constexpr std::ptrdiff_t BYTES_PER_PIXEL = 4;
    cairo_surface_flush(target);
    const std::ptrdiff_t targetStride = cairo_image_surface_get_stride(target);
    const std::ptrdiff_t pictureStride = cairo_image_surface_get_stride(picture);
    unsigned char* to = cairo_image_surface_get_data(target) + (place.top - at.top) * targetStride +
                        (place.left - at.left) * BYTES_PER_PIXEL;
    const unsigned char* source = cairo_image_surface_get_data(picture) + (place.top - from.top) * pictureStride +
                                  (place.left - from.left) * BYTES_PER_PIXEL;
    const auto width = static_cast<std::size_t>(place.Width() * BYTES_PER_PIXEL);
    for (int row = 0; row < place.Height(); ++row, to += targetStride, source += pictureStride)
        std::memcpy(to, source, width);
    cairo_surface_mark_dirty_rectangle(target, place.left - at.left, place.top - at.top, place.Width(), place.Height());
}

/// Replaces the pixels within the clip by those of the picture, which `to` maps to the screen's pixels.
void CopyIn(cairo_t* cr, cairo_surface_t* picture, const scene::Transform& to = {})
{
    cairo_save(cr);
    Concatenate(cr, to);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, picture, 0, 0);
    // Stretched only while the board zooms towards a known end, mostly under the curtain's veil: there the nearest
    // pixel looks as well as a blend of four and costs a third as much.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
}

/// The items that may show in the place: those from the highest one that hides everything under it, when one does.
struct Showing {
    std::span<const DisplayItem> items;
    bool covered;
};

Showing ShowingIn(std::span<const DisplayItem> items, const PixelRect& place)
{
    const auto cover = std::find_if(items.rbegin(), items.rend(), [&](auto& item) { return Covers(item, place); });
    if (cover == items.rend())
        return {items, false};
    return {items.subspan(static_cast<std::size_t>(items.rend() - cover - 1)), true};
}

/// The items that show in the place, in order, from the highest one that hides everything under it.
std::vector<const DisplayItem*> ShownIn(std::span<const DisplayItem> items, const PixelRect& place)
{
    std::vector<const DisplayItem*> shown;
    for (const DisplayItem& item : ShowingIn(items, place).items) {
        if (!item.bounds.Within(place).Empty())
            shown.push_back(&item);
    }
    return shown;
}

/// Whether the items are the same and in the same order.
bool SameItems(std::span<const DisplayItem* const> a, std::span<const DisplayItem* const> b)
{
    return std::ranges::equal(a, b, [](const DisplayItem* x, const DisplayItem* y) { return *x == *y; });
}

/// Paints the items that lie in the place, on the backdrop or on a copy of `under`, which `underTo` maps to the
/// screen's pixels.
void PaintPlace(cairo_t* cr, Painter& painter, std::span<const DisplayItem> items, const PixelRect& place,
                cairo_surface_t* under, const scene::Transform& underTo = {})
{
    painter.ClipToArea(place);
    const auto [shown, covered] = ShowingIn(items, place);
    if (!covered && under) {
        CopyIn(cr, under, underTo);
    } else if (!covered) {
        SetSource(cr, BACKDROP);
        cairo_paint(cr);
    }
    for (const DisplayItem& item : shown) {
        if (!item.bounds.Within(place).Empty())
            painter.Paint(item, place);
    }
}

void ReportFailure(cairo_t* cr)
{
    if (const cairo_status_t status = cairo_status(cr); status != CAIRO_STATUS_SUCCESS)
        debuglog::ReportError(cairo_status_to_string(status), "drawing");
}

/// Maps the pixels of a picture of the board drawn through `from` to those of the board drawn through `to`.
scene::Transform Restretch(const scene::Transform& from, const scene::Transform& to)
{
    return to * from.Inverse();
}

/// Whether a picture of the screen's size, mapped to the screen by `to`, leaves no pixel of it uncovered.
bool FillsScreen(const scene::Transform& to, host::PixelSize size)
{
    constexpr float SLACK = 1; // a picture's edge pixels reach on
    const auto [width, height] = std::pair(static_cast<float>(size.width), static_cast<float>(size.height));
    const scene::Rect shown = to.Bounds({{0, 0}, {width, height}});
    return to.xAxis.y == 0 && shown.min.x <= SLACK && shown.min.y <= SLACK && shown.max.x >= width - SLACK &&
           shown.max.y >= height - SLACK;
}

} // namespace

/// The picture of what lies under a veil, painted once while the veil fades: each frame copies it and paints only
/// the veil and what lies above. Changes under the veil are painted into it first.
struct Underlay {
    Surface surface;
    DisplayList items;
    Damage damage;
    int framesUnused = 0;
};

/// The board as a zoom towards a known size shows it at its end, painted once: each frame of the zoom stretches it
/// over the screen and paints only what lies above the board. A change on the board is painted into it first, so
/// the cranks keep turning.
struct ZoomPicture {
    scene::Transform toPixels; ///< the board's at the end of the zoom
    Surface surface;
    DisplayList items; ///< the board's at the end of the zoom
    Damage damage;
    int framesUnused = 0;
};

/// How a frame shows the board, when it takes it from the picture of a zoom's end.
enum class Stretch {
    None,
    Approximately, ///< stretched from the picture
    Exactly,       ///< the picture as it is: the zoom has reached its end
};

/// Frames after a zoom during which its picture waits for the underlay of a fade to take it over.
constexpr int ZOOM_PICTURE_FRAMES = 10;

/// A picture of what lies under a place that changes in frame after frame, such as a turning crank: such a frame
/// copies it and paints only what changed and what lies above.
struct Under {
    PixelRect rect;
    DisplayList items; ///< those that lie in `rect`, under the lowest change of the place that it was made for
    Surface surface;   ///< of `rect`, in the screen's pixels
    int framesUnused = 0;
};

/// Painted frames without use after which the picture under a place is let go; a clock changes once a second.
constexpr int UNDER_FRAMES = 120;
/// Such a picture reaches this share of the place's larger side beyond each of its edges, so that it serves a turning
/// item at every angle.
constexpr int UNDER_REACH = 8;

/// A picture of a place as it was painted, with the items that showed there: a place that goes through a few looks
/// again and again, such as the help button's pulsing ring, copies the picture of a look that it showed before.
struct Painted {
    PixelRect rect;
    std::size_t look; ///< the hash of the items
    std::vector<DisplayItem> items;
    Surface surface;
    std::uint64_t usedIn = 0; ///< the frame
};

/// The hashes of the last looks of a place, so that a look is kept as a picture only once it came back: a place that
/// passes through more looks than this before one comes again, such as a turning crank, keeps none.
struct PlaceLooks {
    static constexpr std::size_t REMEMBERED = 64;
    PixelRect rect;
    std::array<std::size_t, REMEMBERED> looks{};
    std::size_t next = 0;
    std::size_t cycle = 0;       ///< the looks between the last one that came back and its last showing
    std::size_t steadyLooks = 0; ///< the looks in a row that came back after as many
    std::uint64_t usedIn = 0;
};

/// The most that the pictures of the looks of places take on a large screen.
constexpr std::size_t PAINTED_BYTES = 3 << 20;
/// Painted frames without use after which the picture of a look may make room for another.
constexpr std::uint64_t PAINTED_FRAMES = 240;

/// The looks in a row that must come back after as many before a place keeps pictures of its looks.
constexpr std::size_t STEADY_LOOKS = 8;

/// Places whose looks are remembered at a time.
constexpr std::size_t PLACES_WATCHED = 16;

/// The items' hash, of what sets them apart in a place that changes again and again; equal items have equal hashes.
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

struct Renderer::State {
    host::PixelSize size;
    Pace pace;
    Surface surface; ///< made when it is first painted, unless the caller gives memory to paint into
    RasterCache cache{CacheLimit(size)};
    ItemCache items{size};
    Flattener flattener;
    DisplayList shown;
    DisplayList next;
    Damage damage;
    std::uint64_t revision = 0;
    std::optional<Underlay> underlay;
    std::vector<Under> unders; ///< the oldest first
    std::size_t underBytes = 0;
    std::vector<Painted> painted;
    std::size_t paintedBytes = 0;
    std::vector<PlaceLooks> placeLooks;
    std::uint64_t frames = 0;
    std::size_t veil = 0; ///< the index of the veil in `shown`, when the underlay is in use
    std::optional<ZoomPicture> zoomPicture;
    DisplayList ending;              ///< the board's items at a zoom's end, made anew in each frame of the zoom
    Stretch stretch = Stretch::None; ///< how the frames since the last flattening take the board from the picture
    bool stretched = false;          ///< the screen shows the board stretched, or drawn coarsely, from that picture
    std::size_t itemsPainted = 0;
    float boardScale = 0;
    Clock::time_point scaledAt; ///< when the board's scale last changed
    bool zooming = false;

    cairo_surface_t* Target()
    {
        if (!surface)
            surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height));
        return surface.get();
    }

    Clock::time_point Deadline() const
    {
        return pace == Pace::Smooth ? Clock::now() + RASTER_TIME : Clock::time_point::max();
    }

    /// Returns whether the underlay serves the new list, with the veil at `veil`.
    bool TakeVeil(std::optional<std::size_t> found)
    {
        if (!found) {
            if (underlay && ++underlay->framesUnused > UNDERLAY_FRAMES)
                underlay.reset();
            return false;
        }
        const std::span<const DisplayItem> under = std::span(next).first(*found);
        // A picture of what lies under the veil is worth its memory only while that stands still, unlike a zoom.
        Damage changedUnder;
        changedUnder.AddDifferences(underlay ? underlay->items : std::span(shown).first(*found), under);
        const std::vector<PixelRect> changed = changedUnder.Take();
        if (std::transform_reduce(changed.begin(), changed.end(), 0L, std::plus<>(), Area) * VEIL_SHARE >=
            static_cast<long>(size.width) * size.height) {
            underlay.reset();
            return false;
        }
        // It shares the room of the rasters, leaves them a screen of it to grow into, and goes first when they want it.
        if (cache.Bytes() + 2 * ScreenBytes(size) > CacheLimit(size)) {
            underlay.reset();
            return false;
        }
        if (!underlay && AdoptsZoomPicture(under)) {
            // The board as the zoom ended is at hand: only what lies above it and under the veil is painted.
            underlay.emplace(Underlay{std::move(zoomPicture->surface), zoomPicture->items});
        } else if (!underlay) {
            underlay.emplace(
                Underlay{Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height))});
            underlay->damage.Add({0, 0, size.width, size.height});
        }
        zoomPicture.reset();
        veil = *found;
        underlay->damage.AddDifferences(underlay->items, under);
        underlay->items.assign(under.begin(), under.end());
        underlay->framesUnused = 0;
        return true;
    }

    /// Whether the picture of a zoom's end shows the board as it lies under a veil, wholly painted.
    bool AdoptsZoomPicture(std::span<const DisplayItem> under) const
    {
        if (!zoomPicture || !zoomPicture->damage.Empty() || flattener.BoardItems() > under.size())
            return false;
        return std::ranges::equal(under.first(flattener.BoardItems()), zoomPicture->items);
    }

    /// Keeps the picture of the board at the end of a zoom towards a known size up to date, and tells how the frame
    /// may take the board from it.
    Stretch TakeZoomPicture()
    {
        const float target = scene::camera.easingTo;
        const scene::Transform board = BoardToPixels(size, scene::camera.size, scene::camera.position);
        const bool easing = target > 0 && zooming;
        if (easing) {
            const scene::Transform end = BoardToPixels(size, target, scene::camera.position);
            if (zoomPicture && !(zoomPicture->toPixels == end))
                zoomPicture.reset();
            // It takes its room from the rasters, which keep at least a screen of it: while it lasts, they need to
            // hold little more than the board at the end.
            if (!zoomPicture && FillsScreen(Restretch(end, board), size) &&
                2 * ScreenBytes(size) + underBytes <= CacheLimit(size)) {
                zoomPicture.emplace(
                    ZoomPicture{end, Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height))});
                zoomPicture->damage.Add({0, 0, size.width, size.height});
                cache.SetLimit(RasterRoom());
            }
        }
        if (!zoomPicture)
            return Stretch::None;
        // The frame that ends the zoom shows the picture as it is, brought up to date as every frame of the zoom.
        const bool ended = stretched && zoomPicture->toPixels == board;
        if (easing || ended) {
            BuildBoardList(size, zoomPicture->toPixels, ending);
            zoomPicture->damage.AddDifferences(zoomPicture->items, ending);
            std::swap(zoomPicture->items, ending);
        }
        if (ended && std::ranges::equal(std::span(next).first(flattener.BoardItems()), zoomPicture->items))
            return Stretch::Exactly;
        if (easing && FillsScreen(Restretch(zoomPicture->toPixels, board), size))
            return Stretch::Approximately;
        if (easing || ++zoomPicture->framesUnused > ZOOM_PICTURE_FRAMES)
            zoomPicture.reset();
        return Stretch::None;
    }

    /// Pictures under places may take the room of three eighths of a screen, and each at most a third of that. They
    /// share the room of the rasters, which give up what they take.
    std::size_t UnderLimit() const { return 3 * ScreenBytes(size) / 8; }

    /// What the rasters may take beside the pictures under places and that of a zoom's end.
    std::size_t RasterRoom() const
    {
        return CacheLimit(size) - underBytes - (zoomPicture && zoomPicture->surface ? ScreenBytes(size) : 0);
    }

    /// Lets go of the pictures under places that were not used of late, or of all of them.
    void AgeUnders(bool all)
    {
        std::erase_if(unders, [&](Under& under) {
            const bool old = ++under.framesUnused > UNDER_FRAMES || all;
            if (old)
                underBytes -= BytesOf(under.rect);
            return old;
        });
        cache.SetLimit(RasterRoom());
    }

    /// Makes a picture of what lies under the first `lying` of the items shown in the place.
    Under* MakeUnder(std::span<const DisplayItem> items, const PixelRect& place,
                     std::span<const DisplayItem* const> shown, std::size_t lying)
    {
        const int reach = std::max(place.Width(), place.Height()) / UNDER_REACH;
        const PixelRect rect = place.Grown(reach).Within({0, 0, size.width, size.height});
        const std::size_t bytes = BytesOf(rect);
        if (3 * bytes > UnderLimit())
            return nullptr;
        Under under{rect, {}, Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, rect.Width(), rect.Height()))};
        for (const DisplayItem& item : items.first(static_cast<std::size_t>(shown[lying] - items.data()))) {
            if (!item.bounds.Within(rect).Empty())
                under.items.push_back(item);
        }
        cairo_surface_set_device_offset(under.surface.get(), -rect.left, -rect.top);
        const Context cr(cairo_create(under.surface.get()));
        Painter painter(cr.get(), cache, this->items, Deadline(), zooming);
        PaintPlace(cr.get(), painter, under.items, rect, nullptr);
        itemsPainted += painter.Painted();
        if (!painter.Unfinished().empty() || cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
            return nullptr;
        cairo_surface_flush(under.surface.get());
        while (!unders.empty() && underBytes + bytes > UnderLimit()) {
            underBytes -= BytesOf(unders.front().rect);
            unders.erase(unders.begin());
        }
        underBytes += bytes;
        cache.SetLimit(RasterRoom());
        return &unders.emplace_back(std::move(under));
    }

    /// The pictures of looks of places take at most one and a half screens, and no more than a small screen's.
    std::size_t PaintedLimit() const { return std::min(3 * ScreenBytes(size) / 2, PAINTED_BYTES); }

    /// Copies the picture of the place's look, when it was kept, and returns whether it did.
    bool CopyPainted(cairo_t* cr, std::span<const DisplayItem* const> shown, const PixelRect& place, std::size_t look)
    {
        for (Painted& picture : painted) {
            if (picture.look == look && picture.rect == place &&
                std::ranges::equal(picture.items, shown,
                                   [](const DisplayItem& a, const DisplayItem* b) { return a == *b; })) {
                picture.usedIn = frames;
                CopyRows(cairo_get_target(cr), picture.surface.get(), place, place);
                return true;
            }
        }
        return false;
    }

    /// Notes the look that the place shows in this frame. Returns the looks in its cycle where a picture of it is
    /// worth keeping: it came back in a steady cycle of looks that all fit in the room; otherwise none.
    std::size_t SeeLook(const PixelRect& place, std::size_t look)
    {
        auto watched = std::ranges::find(placeLooks, place, &PlaceLooks::rect);
        if (watched == placeLooks.end()) {
            if (placeLooks.size() == PLACES_WATCHED)
                placeLooks.erase(std::ranges::min_element(placeLooks, {}, &PlaceLooks::usedIn));
            watched = placeLooks.insert(placeLooks.end(), PlaceLooks{place});
        }
        watched->usedIn = frames;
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
                           4 * cycle * BytesOf(place) <= 3 * PaintedLimit();
        return worth ? cycle : 0;
    }

    /// Keeps a picture of the place's look as it was just painted, where there is room. A place keeps at most the
    /// looks of its cycle: those of a cycle that it left give way to the new one's.
    void KeepLook(cairo_t* cr, std::span<const DisplayItem* const> shown, const PixelRect& place, std::size_t look,
                  std::size_t cycle)
    {
        const std::size_t bytes = BytesOf(place);
        auto own = painted | std::views::filter([&](const Painted& kept) { return kept.rect == place; });
        if (static_cast<std::size_t>(std::ranges::distance(own)) >= cycle) {
            paintedBytes -= bytes;
            painted.erase(std::ranges::min_element(own, {}, &Painted::usedIn).base());
        }
        // What is kept stays while it is used: letting the oldest go for a new look would drive out, one by one, the
        // looks of a place that comes back to them in turn.
        if (paintedBytes + bytes > PaintedLimit()) {
            std::erase_if(painted, [&](const Painted& kept) {
                const bool unused = frames - kept.usedIn > PAINTED_FRAMES;
                if (unused)
                    paintedBytes -= BytesOf(kept.rect);
                return unused;
            });
            if (paintedBytes + bytes > PaintedLimit())
                return;
        }
        Painted picture{place,
                        look,
                        {},
                        Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, place.Width(), place.Height())),
                        frames};
        if (cairo_surface_status(picture.surface.get()) != CAIRO_STATUS_SUCCESS)
            return;
        CopyRows(picture.surface.get(), cairo_get_target(cr), {0, 0, size.width, size.height}, place, place);
        for (const DisplayItem* item : shown)
            picture.items.push_back(*item);
        paintedBytes += bytes;
        painted.push_back(std::move(picture));
    }

    /// Paints the place on a picture of what lies under its changes. A new one is made when `before`, the items shown
    /// last, tells that more of them stayed as they were than a picture at hand holds.
    bool PaintOnUnder(cairo_t* cr, Painter& painter, std::span<const DisplayItem> items,
                      std::span<const DisplayItem* const> shown, const PixelRect& place,
                      std::optional<std::span<const DisplayItem>> before)
    {
        Under* found = nullptr;
        std::size_t lying = 0;
        for (Under& under : unders) {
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
            const auto same = static_cast<std::size_t>(
                std::ranges::mismatch(shown, was, [](auto* a, auto* b) { return *a == *b; }).in1 - shown.begin());
            if (same > lying && same < shown.size()) {
                if (Under* made = MakeUnder(items, place, shown, same)) {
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

    /// Brings a picture of the items up to date in the places of its damage, and returns them.
    std::vector<PixelRect> Repaint(cairo_surface_t* picture, std::span<const DisplayItem> shown, Damage& damage,
                                   bool zoomed)
    {
        std::vector<PixelRect> places = damage.Take();
        if (places.empty())
            return places;
        const Context cr(cairo_create(picture));
        Painter painter(cr.get(), cache, items, Deadline(), zoomed);
        for (const PixelRect& place : places)
            PaintPlace(cr.get(), painter, shown, place, nullptr);
        for (const PixelRect& place : painter.Unfinished())
            damage.Add(place);
        itemsPainted += painter.Painted();
        ReportFailure(cr.get());
        cairo_surface_flush(picture);
        return places;
    }

    /// Brings the underlay up to date and returns the places where it changed.
    std::vector<PixelRect> PaintUnderlay()
    {
        return Repaint(underlay->surface.get(), underlay->items, underlay->damage, zooming);
    }

    /// Brings the picture of the zoom's end up to date, sharp as it will show there.
    void PaintZoomPicture() { Repaint(zoomPicture->surface.get(), zoomPicture->items, zoomPicture->damage, false); }
};

Renderer::Renderer(host::PixelSize size, Pace pace) : state_(new State{size, pace})
{
    state_->damage.Add({0, 0, size.width, size.height});
}

Renderer::~Renderer() = default;

void Renderer::PaintInto(unsigned char* pixels, int stride)
{
    State& state = *state_;
    const auto [width, height] = state.size;
    state.surface.reset(pixels ? cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, width, height, stride)
                               : nullptr);
    state.damage.Add({0, 0, width, height});
}

std::vector<PixelRect> Renderer::Draw()
{
    State& state = *state_;
    state.itemsPainted = 0;
    bool veiled = false;
    const bool flattened = std::exchange(state.revision, scene::revision) != scene::revision;
    if (flattened) {
        if (const float scale = scene::camera.CanvasUnitsPerWorldUnit();
            std::exchange(state.boardScale, scale) != scale && !state.shown.empty())
            state.scaledAt = Clock::now();
        state.flattener.Build(state.size, state.shown, state.next);
    }
    if (const bool zooming = Clock::now() - state.scaledAt < ZOOM_PAUSE;
        std::exchange(state.zooming, zooming) && !zooming)
        state.cache.EndZoom();
    const PixelRect screen{0, 0, state.size.width, state.size.height};
    if (flattened) {
        state.stretch = state.TakeZoomPicture();
        if (state.stretch != Stretch::None) {
            state.damage.Add(screen);
        } else {
            const std::span<const ItemRange> same = state.flattener.Copied();
            veiled = state.TakeVeil(VeilOf(state.shown, state.next, same, state.size));
            const std::size_t from = veiled ? state.veil : 0;
            const auto above = [&](const DisplayList& list) { return std::span(list).subspan(from); };
            state.damage.AddDifferences(above(state.shown), above(state.next), same, from);
            if (std::exchange(state.stretched, false))
                state.damage.Add(screen);
        }
        std::swap(state.shown, state.next);
    }
    if (!flattened && state.stretch != Stretch::None && !state.zooming) {
        // The zoom stopped short of its end, and the board is painted sharp again.
        state.stretch = Stretch::None;
        if (std::exchange(state.stretched, false))
            state.damage.Add(screen);
    }
    const bool stretching = state.stretch != Stretch::None;
    if (stretching) {
        state.PaintZoomPicture();
        if (!state.zoomPicture->damage.Empty())
            state.damage.Add(screen);
    }
    if (veiled) {
        for (const PixelRect& place : state.PaintUnderlay())
            state.damage.Add(place);
    }
    std::vector<PixelRect> places = state.damage.Take();
    if (places.empty())
        return places;

    const Context cr(cairo_create(state.Target()));
    Painter painter(cr.get(), state.cache, state.items, state.Deadline(), state.zooming);
    const std::size_t lowest = stretching ? state.flattener.BoardItems() : veiled ? state.veil : 0;
    const std::span<const DisplayItem> items = std::span(state.shown).subspan(lowest);
    cairo_surface_t* under = veiled ? state.underlay->surface.get() : nullptr;
    scene::Transform underTo;
    if (stretching) {
        under = state.zoomPicture->surface.get();
        underTo = Restretch(state.zoomPicture->toPixels,
                            BoardToPixels(state.size, scene::camera.size, scene::camera.position));
        state.stretched = state.stretch == Stretch::Approximately || !state.zoomPicture->damage.Empty();
    }
    // What lies under a change is worth a picture of its own only while nothing else moves, unlike in a zoom.
    const bool underUsable = !veiled && !state.zooming;
    state.AgeUnders(!underUsable);
    std::optional<std::span<const DisplayItem>> before;
    if (flattened && underUsable)
        before = state.next;
    ++state.frames;
    for (const PixelRect& place : places) {
        if (!underUsable) {
            PaintPlace(cr.get(), painter, items, place, under, underTo);
            continue;
        }
        const std::vector<const DisplayItem*> shown = ShownIn(items, place);
        const std::size_t look = LookOf(shown);
        const std::size_t cycle = state.SeeLook(place, look);
        if (state.CopyPainted(cr.get(), shown, place, look))
            continue;
        const std::size_t unfinished = painter.Unfinished().size();
        if (!state.PaintOnUnder(cr.get(), painter, items, shown, place, before)) {
            PaintPlace(cr.get(), painter, items, place, under, underTo);
        } else if (cycle != 0 && painter.Unfinished().size() == unfinished &&
                   cairo_status(cr.get()) == CAIRO_STATUS_SUCCESS) {
            state.KeepLook(cr.get(), shown, place, look, cycle);
        }
    }
    for (const PixelRect& place : painter.Unfinished())
        state.damage.Add(place);
    state.itemsPainted += painter.Painted();
    ReportFailure(cr.get());
    cairo_surface_flush(state.Target());
    return places;
}

bool Renderer::Settled() const
{
    const State& state = *state_;
    return state.damage.Empty() && !state.zooming && state.stretch == Stretch::None;
}

host::PixelSize Renderer::Size() const
{
    return state_->size;
}

unsigned char* Renderer::Pixels() const
{
    return cairo_image_surface_get_data(state_->Target());
}

int Renderer::Stride() const
{
    return cairo_image_surface_get_stride(state_->Target());
}

std::string Renderer::ToPng() const
{
    std::string png;
    cairo_surface_write_to_png_stream(state_->Target(), AppendBytes, &png);
    return png;
}

std::size_t Renderer::ItemsPainted() const
{
    return state_->itemsPainted;
}

std::size_t Renderer::CachedBytes() const
{
    return state_->cache.Bytes() + state_->items.Bytes();
}

std::string CapturePng(host::PixelSize size)
{
    Renderer renderer(size, Renderer::Pace::Exact);
    renderer.Draw();
    return renderer.ToPng();
}

} // namespace render
