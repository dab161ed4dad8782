// The renderer keeps the screen's picture and paints again only the places that changed. Besides the rasters of
// pictures and items, it reuses pictures of its own in four ways, each in a file of its own: the picture of a zoom's
// end (zoom_picture.h), what lies under a fading veil (underlay.h), the looks of a place that goes round a cycle
// (kept_looks.h) and what lies under small places that change frame after frame (under_pictures.h). `Draw` runs them
// in that order; damage.h tells what a frame paints, and picture_room.h how they share the memory with the rasters.
#include "platform/render/renderer.h"

#include "platform/render/kept_looks.h"
#include "platform/render/picture_room.h"
#include "platform/render/place_painting.h"
#include "platform/render/under_pictures.h"
#include "platform/render/underlay.h"
#include "platform/render/zoom_picture.h"
#include "platform/scene/camera.h"

#include <optional>
#include <span>

namespace render {
namespace {

using Clock = std::chrono::steady_clock;

/// A zoom has ended when the board's scale stayed put this long.
constexpr auto ZOOM_PAUSE = std::chrono::milliseconds(100);
/// A picture that stayed coarse this long, outside a zoom, is painted sharp in the next frame however long it takes.
constexpr auto LONGEST_COARSE = std::chrono::milliseconds(150);

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned length)
{
    static_cast<std::string*>(closure)->append(data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

struct Renderer::State {
    host::PixelSize size;
    Pace pace;
    Surface surface; ///< made when it is first painted, unless the caller gives memory to paint into
    PictureRoom room{size};
    ItemCache items{size};
    Flattener flattener;
    DisplayList shown;
    DisplayList next;
    Damage damage;
    std::uint64_t revision = 0;
    ZoomPicture zoomPicture{size, room};
    Underlay underlay{size};
    UnderPictures unders{size, room};
    KeptLooks looks{size};
    std::size_t itemsPainted = 0;
    float boardScale = 0;
    Clock::time_point scaledAt; ///< when the board's scale last changed
    bool zooming = false;
    std::optional<Clock::time_point> coarseSince; ///< the frame that first left a picture coarse, outside a zoom

    /// Frames of the smooth pace spend only so long on new rasters, until a picture stayed coarse too long.
    Pace PaceNow() const { return coarseSince && Clock::now() - *coarseSince >= LONGEST_COARSE ? Pace::Exact : pace; }

    /// Notes whether the frame left a picture to sharpen.
    void NoteCoarse()
    {
        if (damage.Empty() || zooming)
            coarseSince.reset();
        else if (!coarseSince)
            coarseSince = Clock::now();
    }

    PixelRect Screen() const { return {0, 0, size.width, size.height}; }

    cairo_surface_t* Target()
    {
        if (!surface)
            surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height));
        return surface.get();
    }

    /// Flattens the scene into `next`, when it changed, and returns whether it did.
    bool Flatten()
    {
        if (std::exchange(revision, scene::revision) == scene::revision)
            return false;
        if (const float scale = scene::camera.CanvasUnitsPerWorldUnit();
            std::exchange(boardScale, scale) != scale && !shown.empty())
            scaledAt = Clock::now();
        flattener.Build(size, shown, next);
        return true;
    }

    /// Notes whether the board zooms; when a zoom ends, its rasters go.
    void NoteZoom()
    {
        if (const bool now = Clock::now() - scaledAt < ZOOM_PAUSE; std::exchange(zooming, now) && !now)
            room.Rasters().EndZoom();
    }

    /// In a frame that flattened the scene: adds the places where the next list differs from the one shown, or the
    /// whole screen when the board comes from the zoom's picture, and makes the next list the one shown. Returns
    /// whether the frame paints over the picture of what lies under a veil.
    bool FindDamage()
    {
        bool veiled = false;
        if (zoomPicture.Follow(flattener, next, zooming)) {
            damage.Add(Screen());
        } else {
            const std::span<const ItemRange> same = flattener.Copied();
            veiled = underlay.Take(shown, next, same, room, zoomPicture, flattener.BoardItems());
            // Under a veil too: what changed under it since the screen showed it lies partly beside the veil, and the
            // picture under the veil may have held the new look already.
            damage.AddDifferences(shown, next, same, 0);
            if (zoomPicture.TakeStretched())
                damage.Add(Screen());
        }
        std::swap(shown, next);
        return veiled;
    }

    /// Paints one place of the screen, from a kept look, on a picture of what lies under it, or in full.
    void PaintPlaceOfScreen(cairo_t* cr, Painter& painter, Brushes& brushes, std::span<const DisplayItem> items,
                            const PixelRect& place, std::optional<std::span<const DisplayItem>> before)
    {
        const std::vector<const DisplayItem*> showing = ShownIn(items, place);
        const std::size_t look = LookOf(showing);
        const std::size_t cycle = looks.See(place, look);
        if (looks.Copy(cr, showing, place, look))
            return;
        const std::size_t unfinished = painter.Unfinished().size();
        if (!unders.PaintOn(cr, painter, brushes, items, showing, place, before)) {
            PaintPlace(cr, painter, items, place, nullptr);
        } else if (cycle != 0 && painter.Unfinished().size() == unfinished &&
                   cairo_status(cr) == CAIRO_STATUS_SUCCESS) {
            looks.Keep(cr, showing, place, look, cycle);
        }
    }

    /// Paints the places of the screen's damage; what it painted coarsely stays in the damage.
    void PaintScreen(const std::vector<PixelRect>& places, bool flattened, bool veiled, Brushes& brushes)
    {
        const Context cr(cairo_create(Target()));
        Painter painter = brushes.Start(cr.get(), zooming);
        const bool stretching = zoomPicture.Stretching();
        const std::size_t lowest = stretching ? flattener.BoardItems() : veiled ? underlay.Veil() : 0;
        const std::span<const DisplayItem> items = std::span(shown).subspan(lowest);
        cairo_surface_t* under = veiled ? underlay.Surface() : nullptr;
        scene::Transform underTo;
        if (stretching)
            std::tie(under, underTo) = zoomPicture.Shown();
        // What lies under a change is worth a picture of its own only while nothing else moves, unlike in a zoom.
        const bool underUsable = !veiled && !zooming;
        unders.Age(!underUsable);
        std::optional<std::span<const DisplayItem>> before;
        if (flattened && underUsable)
            before = next;
        looks.BeginFrame();
        for (const PixelRect& place : places) {
            if (underUsable)
                PaintPlaceOfScreen(cr.get(), painter, brushes, items, place, before);
            else
                PaintPlace(cr.get(), painter, items, place, under, underTo);
        }
        for (const PixelRect& place : painter.Unfinished())
            damage.Add(place);
        brushes.Count(painter);
        ReportFailure(cr.get());
        cairo_surface_flush(Target());
    }
};

Renderer::Renderer(host::PixelSize size, Pace pace) : state_(new State{size, pace})
{
    state_->damage.Add(state_->Screen());
}

Renderer::~Renderer() = default;

void Renderer::PaintInto(unsigned char* pixels, int stride)
{
    State& state = *state_;
    const auto [width, height] = state.size;
    state.surface.reset(pixels ? cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, width, height, stride)
                               : nullptr);
    state.damage.Add(state.Screen());
}

std::vector<PixelRect> Renderer::Draw()
{
    State& state = *state_;
    state.room.Rasters().BeginFrame();
    Brushes brushes{state.room.Rasters(), state.items, state.PaceNow()};
    const bool flattened = state.Flatten();
    state.NoteZoom();
    bool veiled = false;
    if (flattened)
        veiled = state.FindDamage();
    else if (state.zoomPicture.StopsShort(state.zooming) && state.zoomPicture.TakeStretched())
        state.damage.Add(state.Screen()); // the board is painted sharp again
    if (state.zoomPicture.Stretching() && !state.zoomPicture.Paint(brushes))
        state.damage.Add(state.Screen());
    if (veiled) {
        for (const PixelRect& place : state.underlay.Paint(brushes, state.zooming))
            state.damage.Add(place);
    }
    std::vector<PixelRect> places = state.damage.Take();
    if (!places.empty())
        state.PaintScreen(places, flattened, veiled, brushes);
    if (veiled) {
        // The screen copied what is coarse in the picture under the veil: it is painted again in the next frame,
        // from that picture if the veil still fades, or else as it lies.
        for (const PixelRect& place : state.underlay.Coarse())
            state.damage.Add(place);
    }
    state.NoteCoarse();
    state.itemsPainted = brushes.painted;
    return places;
}

bool Renderer::Settled() const
{
    const State& state = *state_;
    return state.damage.Empty() && !state.zooming && !state.zoomPicture.Stretching();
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
    return state_->room.Rasters().Bytes() + state_->items.Bytes();
}

std::string CapturePng(host::PixelSize size)
{
    Renderer renderer(size, Renderer::Pace::Exact);
    renderer.Draw();
    return renderer.ToPng();
}

} // namespace render
