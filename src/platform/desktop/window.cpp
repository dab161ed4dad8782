#include "platform/desktop/window.h"

#include "platform/picture.h"
#include "platform/render/picture_source.h"
#include "platform/scene/camera.h"

#include <stdexcept>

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
    cairo_scale(cr.get(), ICON_SIZE, ICON_SIZE);
    icon.Source()->Draw(cr.get());
    cairo_surface_flush(raster.get());
    const SdlSurface pixels = Wrap(cairo_image_surface_get_data(raster.get()), {ICON_SIZE, ICON_SIZE},
                                   cairo_image_surface_get_stride(raster.get()), SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, pixels.get());
}

} // namespace

Window::Window()
{
    if (SDL_Rect display{}; SDL_GetDisplayBounds(0, &display) == 0)
        host::displaySize = {display.w, display.h};
    const int height = base::RoundEven(static_cast<float>(host::displaySize.height) * START_HEIGHT);
    window_ = SDL_CreateWindow("Gridwright", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height), height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, WidthFor(SMALLEST_HEIGHT), SMALLEST_HEIGHT);
    SetIcon(window_);
    host::screenSize = {WidthFor(height), height};
}

Window::~Window()
{
    SDL_DestroyWindow(window_);
}

Vec2 Window::Size() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Window::ToViewport(Vec2 point) const
{
    return {(point.x - static_cast<float>(canvas_.x)) / static_cast<float>(canvas_.w),
            1 - (point.y - static_cast<float>(canvas_.y)) / static_cast<float>(canvas_.h)};
}

void Window::ApplyWishes()
{
    if (std::exchange(fullScreen_, host::fullScreen) != host::fullScreen)
        SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (const auto size = std::exchange(host::requestedWindowSize, std::nullopt))
        SDL_SetWindowSize(window_, size->width, size->height);
}

void Window::FitCanvas(const SDL_Surface& surface)
{
    const int tallest = base::RoundEven(static_cast<float>(surface.w) * scene::CANVAS_SIZE.y / scene::CANVAS_SIZE.x);
    const int height = std::max(1, WidthFor(surface.h) <= surface.w ? surface.h : std::min(surface.h, tallest));
    const host::PixelSize size{base::Clamp(WidthFor(height), 1, surface.w), height};
    const SDL_Rect canvas{(surface.w - size.width) / 2, (surface.h - size.height) / 2, size.width, size.height};
    stale_ |= !SDL_RectEquals(&canvas, &canvas_);
    canvas_ = canvas;
    if (!renderer_ || renderer_->Size() != size)
        renderer_.emplace(size, render::Renderer::Pace::Smooth);
    host::screenSize = size;
}

void Window::Present()
{
    ApplyWishes();
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface)
        return;
    FitCanvas(*surface);
    std::vector<render::PixelRect> changed = renderer_->Draw();
    const bool whole = std::exchange(stale_, false);
    if (whole) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        changed = {{0, 0, canvas_.w, canvas_.h}};
    }
    if (changed.empty())
        return;

    const SdlSurface picture =
        Wrap(renderer_->Pixels(), renderer_->Size(), renderer_->Stride(), SDL_PIXELFORMAT_RGB888);
    std::vector<SDL_Rect> targets;
    for (const render::PixelRect& place : changed) {
        const SDL_Rect from{place.left, place.top, place.Width(), place.Height()};
        targets.push_back({canvas_.x + from.x, canvas_.y + from.y, from.w, from.h});
        SDL_BlitSurface(picture.get(), &from, surface, &targets.back());
    }
    if (whole)
        SDL_UpdateWindowSurface(window_);
    else
        SDL_UpdateWindowSurfaceRects(window_, targets.data(), static_cast<int>(targets.size()));
}

} // namespace desktop
