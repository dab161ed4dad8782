#pragma once

#include "platform/desktop/fresh_drawings.h"
#include "platform/desktop/x11_output.h"
#include "platform/geometry.h"
#include "platform/render/renderer.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace desktop {

/// The finished picture and where the canvas lies in the window.
struct Frame {
    const unsigned char* pixels; ///< rows of 32-bit xRGB pixels
    int stride;
    SDL_Rect canvas;
};

/// The window, with the canvas letterboxed in it.
class Window {
public:
    /// With a folder, for a test of the window, also draws the scene afresh when asked to (`FreshDrawings`).
    explicit Window(const std::filesystem::path& freshDrawings = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Carries out the game's wishes for size and full screen, and shows what changed in the scene.
    void Present();
    /// Whether the next `Present` would show nothing new while the scene stands still.
    bool Settled() const { return !stale_ && (!renderer_ || renderer_->Settled()); }
    /// The window was uncovered or resized: the next `Present` shows everything.
    void Invalidate() { stale_ = true; }

    /// Waits at most that long, less when an event arrives. False when it is certain that no event is waiting for
    /// the window; then fetching them can be left out.
    bool WaitForEvents(double seconds) const;

    Vec2 Size() const;
    /// From window coordinates to the canvas's viewport.
    Vec2 ToViewport(Vec2 point) const;

private:
    void ApplyWishes();
    /// The window's size in pixels, or nothing when it cannot be drawn on now.
    std::optional<host::PixelSize> Area();
    void FitCanvas(host::PixelSize area);
    /// Has the renderer paint straight into the memory that the X server shows; false when that failed.
    bool PaintIntoSharedMemory(host::PixelSize area);
    /// Shows the places that the renderer painted, in the canvas's pixels.
    void Show(std::span<const render::PixelRect> changed, bool whole);
    void ShowOnSurface(const Frame& frame, std::span<const SDL_Rect> places, bool whole);

    SDL_Window* window_ = nullptr;
    std::unique_ptr<X11Output> x11_; ///< when the window is on an X server; otherwise the window's surface
    std::optional<X11Inbox> inbox_;  ///< when the window is on an X server
    std::optional<render::Renderer> renderer_;
    std::optional<FreshDrawings> freshDrawings_;
    unsigned char* paintedInto_ = nullptr; ///< the canvas's corner in the shared memory, when the renderer paints there
    SDL_Rect canvas_{0, 0, 1, 1};
    bool fullScreen_ = false;
    bool stale_ = true;
};

} // namespace desktop
