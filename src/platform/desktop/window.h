#pragma once

#include "platform/geometry.h"
#include "platform/render/renderer.h"

#include <SDL.h>

#include <optional>

namespace desktop {

/// The window, with the canvas letterboxed in it.
class Window {
public:
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Carries out the game's wishes for size and full screen, and shows what changed in the scene.
    void Present();
    /// The window was uncovered or resized: the next `Present` shows everything.
    void Invalidate() { stale_ = true; }

    Vec2 Size() const;
    /// From window coordinates to the canvas's viewport.
    Vec2 ToViewport(Vec2 point) const;

private:
    void ApplyWishes();
    void FitCanvas(const SDL_Surface& surface);

    SDL_Window* window_ = nullptr;
    std::optional<render::Renderer> renderer_;
    SDL_Rect canvas_{0, 0, 1, 1};
    bool fullScreen_ = false;
    bool stale_ = true;
};

} // namespace desktop
