#pragma once

#include <cstdint>
#include <string>

/// The screenshot that may go with a bug report.
namespace buttonScript {

/// Seconds left for a capture to appear on disk; 0 or less when none is awaited.
inline int screenshot_successtimer = 0;

std::string getScreenshotPath();

/// A size as the page gives it: kilobytes with one decimal, without the unit.
std::string KilobytesText(std::int64_t bytes);

/// The floating capture button: captures the screen and returns to the bug-report page.
void ScreenshotMake();
/// Puts the floating capture button away.
void ScreenshotCancel();
/// Deletes the screenshot and empties the preview.
void ScreenshotDelete();

/// Once a second: shows an awaited capture in the preview, or gives up on it.
void StepScreenshotPreview();

} // namespace buttonScript
