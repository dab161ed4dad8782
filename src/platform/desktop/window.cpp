/*
 * Opens the game's window, fits the canvas into it and shows what the renderer paints. Present
 * runs once per drawn frame: it applies size wishes, measures the area, places the canvas, draws,
 * and shows the changed rectangles. Pixels go out either through X11 shared memory, into which the
 * renderer paints directly, or through SDL's window surface, to which they are copied. The flag
 * stale_ gathers reasons to show the whole window until Present consumes it.
 */
#include "platform/desktop/window.h"

#include "platform/picture.h"
#include "platform/render/picture_source.h"
#include "platform/scene/camera.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace desktop {
namespace {

constexpr float START_HEIGHT = 0.9f; // of the display's
constexpr int SMALLEST_HEIGHT = 320;
constexpr int ICON_SIZE = 128;

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

int WidthFor(int height)
{
    return base::RoundEven(static_cast<float>(height) * scene::CANVAS_SIZE.x / scene::CANVAS_SIZE.y);
}

// The surface borrows the pixels: they must outlive it, and freeing it leaves them alone.
SdlSurface Wrap(unsigned char* pixels, host::PixelSize size, int stride, Uint32 format)
{
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.width, size.height, 32, stride, format), SDL_FreeSurface};
}

void SetIcon(SDL_Window* window)
{
    const Picture icon = Picture::Find("art/app_icon");
    if (!icon)
        return;
    const render::Surface raster(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ICON_SIZE, ICON_SIZE));
    const render::Context cr(cairo_create(raster.get()));
    // Makes one unit span the whole raster, so a picture drawn in the unit square fills the icon.
    cairo_scale(cr.get(), ICON_SIZE, ICON_SIZE);
    icon.Source()->Draw(cr.get());
    // Cairo must finish pending drawing before its pixels are read directly.
    cairo_surface_flush(raster.get());
    const SdlSurface pixels = Wrap(cairo_image_surface_get_data(raster.get()), {ICON_SIZE, ICON_SIZE},
                                   cairo_image_surface_get_stride(raster.get()), SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, pixels.get());
}

} // namespace

Window::Window(const std::filesystem::path& freshDrawings)
{
    if (!freshDrawings.empty())
        freshDrawings_.emplace(freshDrawings);
    // If SDL cannot tell the bounds, displaySize keeps its earlier value and the window is sized
    // from that. A display 1080 high gives a window 972 high.
    if (SDL_Rect display{}; SDL_GetDisplayBounds(0, &display) == 0)
        host::displaySize = {display.w, display.h};
    const int height = base::RoundEven(static_cast<float>(host::displaySize.height) * START_HEIGHT);
    window_ = SDL_CreateWindow("Gridwright", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height), height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, WidthFor(SMALLEST_HEIGHT), SMALLEST_HEIGHT);
    SetIcon(window_);
    x11_ = X11Output::For(window_);
    inbox_ = X11Inbox::For(window_);
    host::screenSize = {WidthFor(height), height};
}

Window::~Window()
{
    // Members are destroyed only after this body, so the output is released by hand while its
    // window still exists.
    x11_.reset();
    SDL_DestroyWindow(window_);
}

bool Window::WaitForEvents(double seconds) const
{
    if (inbox_)
        return inbox_->Wait(seconds);
    // With no inbox to watch, this sleeps the full time and reports that events may be waiting, so
    // the caller fetches them each time.
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return true;
}

Vec2 Window::Size() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// The result runs from 0 to 1 across the canvas with y pointing up, so its top edge is y = 1. With
// the canvas at x = 100 and 400 wide, a point at x = 300 gives 0.5. Points in the bands beside it
// fall outside that range.
Vec2 Window::ToViewport(Vec2 point) const
{
    return {(point.x - static_cast<float>(canvas_.x)) / static_cast<float>(canvas_.w),
            1 - (point.y - static_cast<float>(canvas_.y)) / static_cast<float>(canvas_.h)};
}

void Window::ApplyWishes()
{
    if (std::exchange(fullScreen_, host::fullScreen) != host::fullScreen)
        SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Taking the request out makes it apply once, so the player can resize the window afterwards.
    if (const auto size = std::exchange(host::requestedWindowSize, std::nullopt))
        SDL_SetWindowSize(window_, size->width, size->height);
}

std::optional<host::PixelSize> Window::Area()
{
    // The SDL surface is not fetched while the X11 output is in use. Otherwise it is fetched anew
    // for each frame, since a resize invalidates the old one.
    if (x11_) {
        host::PixelSize area;
        SDL_GetWindowSizeInPixels(window_, &area.width, &area.height);
        return area;
    }
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    return surface ? std::optional<host::PixelSize>({surface->w, surface->h}) : std::nullopt;
}

void Window::FitCanvas(host::PixelSize area)
{
    const int tallest = base::RoundEven(static_cast<float>(area.width) * scene::CANVAS_SIZE.y / scene::CANVAS_SIZE.x);
    // Uses the full height if the matching width fits, else the height that the full width allows.
    // If the canvas were shaped 1 by 2, an area of 300 by 1000 would need a width of 500, so the
    // height becomes 600 and bands of 200 remain above and below.
    const int height = std::max(1, WidthFor(area.height) <= area.width ? area.height : std::min(area.height, tallest));
    // Rounding can make the width one pixel too large for the area, hence the clamp.
    const host::PixelSize size{base::Clamp(WidthFor(height), 1, area.width), height};
    const SDL_Rect canvas{(area.width - size.width) / 2, (area.height - size.height) / 2, size.width, size.height};
    stale_ |= !SDL_RectEquals(&canvas, &canvas_);
    canvas_ = canvas;
    if (!renderer_ || renderer_->Size() != size) {
        renderer_.emplace(size, render::Renderer::Pace::Smooth);
        // A new renderer has not been given the shared memory yet; forgetting the old place makes
        // PaintIntoSharedMemory hand it over.
        paintedInto_ = nullptr;
    }
    host::screenSize = size;
}

void Window::ShowOnSurface(const Frame& frame, std::span<const SDL_Rect> places, bool whole)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface)
        return;
    if (whole)
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    // The cast is harmless because the picture is only the source of the blits.
    const SdlSurface picture = Wrap(const_cast<unsigned char*>(frame.pixels), {frame.canvas.w, frame.canvas.h},
                                    frame.stride, SDL_PIXELFORMAT_RGB888);
    std::vector<SDL_Rect> targets;
    targets.reserve(places.size());
    for (const SDL_Rect& place : places) {
        // Places are relative to the canvas, targets to the window. SDL writes the clipped
        // rectangle back into the target, and that is what gets updated below.
        targets.push_back({frame.canvas.x + place.x, frame.canvas.y + place.y, place.w, place.h});
        SDL_BlitSurface(picture.get(), &place, surface, &targets.back());
    }
    if (whole)
        SDL_UpdateWindowSurface(window_);
    else
        SDL_UpdateWindowSurfaceRects(window_, targets.data(), static_cast<int>(targets.size()));
}

bool Window::PaintIntoSharedMemory(host::PixelSize area)
{
    const std::optional<X11Output::Memory> memory = x11_->MemoryFor(area);
    if (!memory)
        return false;
    // The address of the canvas's top left pixel, at four bytes a pixel: with a stride of 4000, a
    // canvas at (100, 2) starts 8400 bytes in.
    unsigned char* corner = memory->pixels + static_cast<std::ptrdiff_t>(canvas_.y) * memory->stride +
                            static_cast<std::ptrdiff_t>(canvas_.x) * 4;
    // The address also changes when the memory is replaced or the canvas moves, so comparing it
    // catches both.
    if (stale_ || corner != paintedInto_) {
        x11_->Clear(); // the bands beside the canvas
        renderer_->PaintInto(corner, memory->stride);
        paintedInto_ = corner;
        stale_ = true;
    }
    return true;
}

void Window::Present()
{
    ApplyWishes();
    const std::optional<host::PixelSize> area = Area();
    if (!area)
        return;
    FitCanvas(*area);
    if (x11_ && !PaintIntoSharedMemory(*area)) {
        // Once shared memory fails, the window stays with SDL's surface for good, and the renderer
        // must stop painting into memory that goes away with the output.
        x11_.reset(); // the window's surface shows everything from now on
        renderer_->PaintInto(nullptr, 0);
        paintedInto_ = nullptr;
        Invalidate();
    }
    const FreshDrawings::Layout layout{canvas_, *area};
    if (freshDrawings_)
        freshDrawings_->BeforeDrawing(layout, renderer_->Settled());
    std::vector<render::PixelRect> changed = renderer_->Draw();
    // Read only after the steps above, which may all set it.
    const bool whole = std::exchange(stale_, false);
    // Covers the bands too, in canvas coordinates. With the canvas at x = 100 in an area 800 wide,
    // it runs from -100 to 700, and Show adds 100 to get 0 to 800.
    if (whole && x11_)
        changed = {{-canvas_.x, -canvas_.y, area->width - canvas_.x, area->height - canvas_.y}};
    else if (whole)
        changed = {{0, 0, canvas_.w, canvas_.h}};
    // Must come before Show, since it may stop the process while the window still displays the
    // earlier frame.
    if (freshDrawings_)
        freshDrawings_->BeforeShowing(layout, !changed.empty(), [this] {
            if (x11_)
                x11_->Finish();
        });
    if (!changed.empty())
        Show(changed, whole);
    if (freshDrawings_)
        freshDrawings_->AfterShowing(Settled());
}

void Window::Show(std::span<const render::PixelRect> changed, bool whole)
{
    std::vector<SDL_Rect> places(changed.size());
    std::ranges::transform(changed, places.begin(), [](const render::PixelRect& place) {
        return SDL_Rect{place.left, place.top, place.Width(), place.Height()};
    });
    if (x11_) {
        for (SDL_Rect& place : places) {
            place.x += canvas_.x;
            place.y += canvas_.y;
        }
        x11_->Show(places);
    } else {
        ShowOnSurface({renderer_->Pixels(), renderer_->Stride(), canvas_}, places, whole);
    }
}

} // namespace desktop
