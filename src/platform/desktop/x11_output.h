#pragma once

#include "platform/host.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <span>

struct _XDisplay; // NOLINT(bugprone-reserved-identifier): Xlib's name for a Display

namespace desktop {

/// Shows pictures in a window on an X server through memory shared with it, on a connection of its own. The picture
/// is painted straight into that memory. Unlike the window surface it does not wait for the server to take a picture
/// as it shows it, but only before the next frame paints into the memory: a server that fell behind would otherwise
/// show a place half painted, such as what lies under a turning crank without the crank and what dims it, and go on
/// doing so while it stays behind.
class X11Output {
public:
    /// Rows of 32-bit xRGB pixels of the whole window.
    struct Memory {
        unsigned char* pixels;
        int stride;
    };

    /// Null when the window is not on an X server that can share memory with this process in 32-bit xRGB.
    static std::unique_ptr<X11Output> For(SDL_Window* window);
    X11Output(const X11Output&) = delete;
    X11Output& operator=(const X11Output&) = delete;
    ~X11Output();

    /// The shared pixels for a window of the given size, made anew and black when its size changed; nothing when
    /// the server would not share memory for the new size. Once the server has taken the places shown last.
    std::optional<Memory> MemoryFor(host::PixelSize window);
    /// Makes every pixel black.
    void Clear();
    /// Shows the places, in the window's pixels.
    void Show(std::span<const SDL_Rect> places);
    /// Waits until the server has carried out everything sent to it so far.
    void Finish();

private:
    struct State;
    explicit X11Output(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

/// Watches SDL's own connection to the X server for events. Fetching them through SDL costs four system calls when
/// there are none, which is a tenth of what an idle game spends; a frame's sleep can watch for them instead.
class X11Inbox {
public:
    /// Nothing when the window is not on an X server.
    static std::optional<X11Inbox> For(SDL_Window* window);

    /// Waits until an event may have arrived, or the time has passed; true in the first case. It does not wait when
    /// events were already read from the server and not yet handed on.
    bool Wait(double seconds) const;

private:
    explicit X11Inbox(_XDisplay* display) : display_(display) {}

    _XDisplay* display_;
};

} // namespace desktop
