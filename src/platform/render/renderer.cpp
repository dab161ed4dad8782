#include "platform/render/renderer.h"

#include "platform/debug_log.h"
#include "platform/render/painter.h"

#include <span>

namespace render {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto RASTER_TIME = std::chrono::milliseconds(8);
/// Beyond this many separate places it is cheaper to paint the box around them.
constexpr std::size_t MOST_PLACES = 24;

/// Room for the rasters of a full screen of the board, which take a little over two screens of pixels, and those of
/// the zoom that led there. Rasters of the sizes a zoom passed through are worth nothing once it has ended.
std::size_t CacheLimit(host::PixelSize size)
{
    constexpr std::size_t SCREENS = 3;
    constexpr std::size_t BYTES_PER_PIXEL = 4;
    return std::clamp<std::size_t>(SCREENS * BYTES_PER_PIXEL * size.width * size.height, 12 << 20, 32 << 20);
}

PixelRect Around(const PixelRect& a, const PixelRect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

/// The places to paint again. They never overlap, so each can be painted on its own.
class Damage {
public:
    void Add(PixelRect place)
    {
        const bool tooMany = places_.size() >= MOST_PLACES;
        for (auto other = places_.begin(); other != places_.end();) {
            if (tooMany || !other->Within(place).Empty()) {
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

} // namespace

struct Renderer::State {
    host::PixelSize size;
    Pace pace;
    Surface surface{cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height)};
    RasterCache cache{CacheLimit(size)};
    ItemCache items{size};
    DisplayList shown;
    DisplayList next;
    Damage damage;
    std::uint64_t revision = 0;

    void PaintPlace(cairo_t* cr, Painter& painter, const PixelRect& place) const
    {
        cairo_reset_clip(cr);
        cairo_rectangle(cr, place.left, place.top, place.Width(), place.Height());
        cairo_clip(cr);
        const auto cover = std::find_if(shown.rbegin(), shown.rend(), [&](auto& item) { return Covers(item, place); });
        if (cover == shown.rend()) {
            SetSource(cr, BACKDROP);
            cairo_paint(cr);
        }
        for (auto item = cover == shown.rend() ? shown.begin() : cover.base() - 1; item != shown.end(); ++item) {
            if (!item->bounds.Within(place).Empty())
                painter.Paint(*item, place);
        }
    }
};

Renderer::Renderer(host::PixelSize size, Pace pace) : state_(new State{size, pace})
{
    state_->damage.Add({0, 0, size.width, size.height});
}

Renderer::~Renderer() = default;

std::vector<PixelRect> Renderer::Draw()
{
    State& state = *state_;
    if (std::exchange(state.revision, scene::revision) != scene::revision) {
        BuildDisplayList(state.size, state.next);
        state.damage.AddDifferences(state.shown, state.next);
        std::swap(state.shown, state.next);
    }
    std::vector<PixelRect> places = state.damage.Take();
    if (places.empty())
        return places;

    const Context cr(cairo_create(state.surface.get()));
    Painter painter(cr.get(), state.cache, state.items,
                    state.pace == Pace::Smooth ? Clock::now() + RASTER_TIME : Clock::time_point::max());
    for (const PixelRect& place : places)
        state.PaintPlace(cr.get(), painter, place);
    for (const PixelRect& place : painter.Unfinished())
        state.damage.Add(place);
    if (const cairo_status_t status = cairo_status(cr.get()); status != CAIRO_STATUS_SUCCESS)
        debuglog::ReportError(cairo_status_to_string(status), "drawing");
    cairo_surface_flush(state.surface.get());
    return places;
}

host::PixelSize Renderer::Size() const
{
    return state_->size;
}

unsigned char* Renderer::Pixels() const
{
    return cairo_image_surface_get_data(state_->surface.get());
}

int Renderer::Stride() const
{
    return cairo_image_surface_get_stride(state_->surface.get());
}

std::string Renderer::ToPng() const
{
    std::string png;
    cairo_surface_write_to_png_stream(state_->surface.get(), AppendBytes, &png);
    return png;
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
