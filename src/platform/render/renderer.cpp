#include "platform/render/renderer.h"

#include "platform/debug_log.h"
#include "platform/render/painter.h"
#include "platform/scene/camera.h"

#include <numeric>
#include <optional>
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

void ClipToPlace(cairo_t* cr, const PixelRect& place)
{
    cairo_reset_clip(cr);
    cairo_rectangle(cr, place.left, place.top, place.Width(), place.Height());
    cairo_clip(cr);
}

/// Replaces the pixels within the clip by those of the picture, which lies in the same pixels.
void CopyIn(cairo_t* cr, cairo_surface_t* picture)
{
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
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

/// Paints the items that lie in the place, on the backdrop or on a copy of `under`.
void PaintPlace(cairo_t* cr, Painter& painter, std::span<const DisplayItem> items, const PixelRect& place,
                cairo_surface_t* under)
{
    ClipToPlace(cr, place);
    const auto [shown, covered] = ShowingIn(items, place);
    if (!covered && under) {
        CopyIn(cr, under);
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

} // namespace

/// The picture of what lies under a veil, painted once while the veil fades: each frame copies it and paints only
/// the veil and what lies above. Changes under the veil are painted into it first.
struct Underlay {
    Surface surface;
    DisplayList items;
    Damage damage;
    int framesUnused = 0;
};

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
    std::size_t veil = 0; ///< the index of the veil in `shown`, when the underlay is in use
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
        if (!underlay) {
            underlay.emplace(
                Underlay{Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height))});
            underlay->damage.Add({0, 0, size.width, size.height});
        }
        veil = *found;
        underlay->damage.AddDifferences(underlay->items, under);
        underlay->items.assign(under.begin(), under.end());
        underlay->framesUnused = 0;
        return true;
    }

    /// Pictures under places may take the room of three eighths of a screen, and each at most a third of that. They
    /// share the room of the rasters, which give up what they take.
    std::size_t UnderLimit() const { return 3 * ScreenBytes(size) / 8; }

    /// Lets go of the pictures under places that were not used of late, or of all of them.
    void AgeUnders(bool all)
    {
        std::erase_if(unders, [&](Under& under) {
            const bool old = ++under.framesUnused > UNDER_FRAMES || all;
            if (old)
                underBytes -= ScreenBytes({under.rect.Width(), under.rect.Height()});
            return old;
        });
        cache.SetLimit(CacheLimit(size) - underBytes);
    }

    /// Makes a picture of what lies under the first `lying` of the items shown in the place.
    Under* MakeUnder(std::span<const DisplayItem> items, const PixelRect& place,
                     std::span<const DisplayItem* const> shown, std::size_t lying)
    {
        const int reach = std::max(place.Width(), place.Height()) / UNDER_REACH;
        const PixelRect rect = place.Grown(reach).Within({0, 0, size.width, size.height});
        const std::size_t bytes = ScreenBytes({rect.Width(), rect.Height()});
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
            underBytes -= ScreenBytes({unders.front().rect.Width(), unders.front().rect.Height()});
            unders.erase(unders.begin());
        }
        underBytes += bytes;
        cache.SetLimit(CacheLimit(size) - underBytes);
        return &unders.emplace_back(std::move(under));
    }

    /// Paints the place on a picture of what lies under its changes. A new one is made when `before`, the items shown
    /// last, tells that more of them stayed as they were than a picture at hand holds.
    bool PaintOnUnder(cairo_t* cr, Painter& painter, std::span<const DisplayItem> items, const PixelRect& place,
                      std::optional<std::span<const DisplayItem>> before)
    {
        const std::vector<const DisplayItem*> shown = ShownIn(items, place);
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
        ClipToPlace(cr, place);
        CopyIn(cr, found->surface.get());
        for (const DisplayItem* item : std::span(shown).subspan(lying))
            painter.Paint(*item, place);
        return true;
    }

    /// Brings the underlay up to date and returns the places where it changed.
    std::vector<PixelRect> PaintUnderlay()
    {
        std::vector<PixelRect> places = underlay->damage.Take();
        if (places.empty())
            return places;
        const Context cr(cairo_create(underlay->surface.get()));
        Painter painter(cr.get(), cache, items, Deadline(), zooming);
        for (const PixelRect& place : places)
            PaintPlace(cr.get(), painter, underlay->items, place, nullptr);
        for (const PixelRect& place : painter.Unfinished())
            underlay->damage.Add(place);
        itemsPainted += painter.Painted();
        ReportFailure(cr.get());
        cairo_surface_flush(underlay->surface.get());
        return places;
    }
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
        const std::span<const ItemRange> same = state.flattener.Copied();
        veiled = state.TakeVeil(VeilOf(state.shown, state.next, same, state.size));
        const std::size_t from = veiled ? state.veil : 0;
        const auto above = [&](const DisplayList& list) { return std::span(list).subspan(from); };
        state.damage.AddDifferences(above(state.shown), above(state.next), same, from);
        std::swap(state.shown, state.next);
    }
    if (const bool zooming = Clock::now() - state.scaledAt < ZOOM_PAUSE;
        std::exchange(state.zooming, zooming) && !zooming)
        state.cache.EndZoom();
    if (veiled) {
        for (const PixelRect& place : state.PaintUnderlay())
            state.damage.Add(place);
    }
    std::vector<PixelRect> places = state.damage.Take();
    if (places.empty())
        return places;

    const Context cr(cairo_create(state.Target()));
    Painter painter(cr.get(), state.cache, state.items, state.Deadline(), state.zooming);
    const std::span<const DisplayItem> items = std::span(state.shown).subspan(veiled ? state.veil : 0);
    cairo_surface_t* under = veiled ? state.underlay->surface.get() : nullptr;
    // What lies under a change is worth a picture of its own only while nothing else moves, unlike in a zoom.
    const bool underUsable = !veiled && !state.zooming;
    state.AgeUnders(!underUsable);
    std::optional<std::span<const DisplayItem>> before;
    if (flattened && underUsable)
        before = state.next;
    for (const PixelRect& place : places) {
        if (!underUsable || !state.PaintOnUnder(cr.get(), painter, items, place, before))
            PaintPlace(cr.get(), painter, items, place, under);
    }
    for (const PixelRect& place : painter.Unfinished())
        state.damage.Add(place);
    state.itemsPainted += painter.Painted();
    ReportFailure(cr.get());
    cairo_surface_flush(state.Target());
    return places;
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
