// What the game asks of the program that hosts it: the desktop window or the play driver.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace host {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

/// Ends the program after this frame.
void Quit();
bool QuitRequested();

/// The size of the window's picture and of the display it is on.
inline PixelSize screenSize{540, 960};
inline PixelSize displaySize{1920, 1080};

/// Wishes that the host carries out at the end of the frame.
inline bool fullScreen = false;
inline std::optional<PixelSize> requestedWindowSize;
inline int targetFrameRate = 60;
/// How long after the end of this frame the next one is needed, as the frame found: frames up to then would change
/// nothing that shows but what a later one shows as well. Zero asks for the next frame of the rate.
inline double nextFrameWithin = 0;
/// For this long after an event the player is taken to be at the window, and a host leaves no frame out.
inline constexpr double ATTENDED_AFTER_EVENTS = 1;
/// How many frames of that length a host that keeps to a frame rate may leave out after the next one, where what
/// `nextFrameWithin` asks for comes due that long after the next one would begin. The frame is kept that begins at or
/// after it; and at most three are left out, so that what changes on the game's own clock shows little late.
int FramesToLeaveOut(double dueAfterNext, double frameSeconds);

/// Hands `done` the bytes of a PNG picture of the screen as it is at the end of this frame.
void CaptureScreen(std::function<void(const std::string& png)> done);
/// Serves the captures asked for in this frame.
void FinishCaptures();

/// The system's clipboard, where the host has one.
inline std::function<std::string()> readClipboard;
inline std::function<void(const std::string&)> writeClipboard;

} // namespace host
