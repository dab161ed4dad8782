/*
 * Takes the screenshot for a bug report and manages its preview. ScreenshotMake requests a capture
 * and starts a countdown, StoreCapture writes the picture to disk, and StepScreenshotPreview looks
 * for the file once a second. The file's existence is the signal between them, so an old one must
 * be gone before a new capture starts. Sending stays disabled until the wait ends in a preview or
 * an error.
 */
#include "persistence/bug_report/screenshot.h"

#include "atlas/flags.h"
#include "persistence/bug_report/bug_report_objects.h"
#include "platform/debug_log.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"
#include "ui/format.h"
#include "ui/navigation/pages.h"
#include "ui/objects/screen_objects.h"
#include "ui/sound.h"
#include "ui/sprites.h"

#include <fmt/core.h>

namespace buttonScript {
namespace {

using varlist::pageBugTracker_image;

constexpr int CAPTURE_WAIT_SECONDS = 8;
constexpr Vec2 EMPTY_PREVIEW_SIZE{20, 38};
constexpr float EMPTY_PREVIEW_SLICE = 1.2f;
constexpr float LONGEST_PREVIEW_SIDE = 38;

// Sets each image property that ShowPreview changes, so nothing of an earlier picture remains
// behind the caption.
void ShowEmptyPreview(const std::string& caption)
{
    scene::Image& image = pageBugTracker_image.Image();
    image.picture = varlist::GetSprite("border");
    image.color = scene::ThemeColor("raised");
    image.slice = EMPTY_PREVIEW_SLICE;
    image.fillCenter = false;
    pageBugTracker_image.SetSizeDelta(EMPTY_PREVIEW_SIZE);
    varlist::pageBugTracker_image_text.SetText(caption);
    varlist::pageBugTracker_image_button_delete.Hide();
}

void ShowPreview(const std::string& png)
{
    const Picture picture = Picture::FromPng(png);
    const Vec2 pixels = picture.Size();
    scene::Image& image = pageBugTracker_image.Image();
    image.picture = picture;
    image.color = colors::WHITE;
    image.slice = 0;
    image.fillCenter = true;
    mapScript::SetSpriteMaxSize(pageBugTracker_image, picture, LONGEST_PREVIEW_SIDE, LONGEST_PREVIEW_SIDE);
    // The dimensions come from the decoded picture, the kilobytes from the encoded PNG.
    varlist::pageBugTracker_image_text.SetText(
        fmt::format("{:.0f} x {:.0f}\n{}KB", pixels.x, pixels.y, KilobytesText(std::ssize(png))));
    varlist::pageBugTracker_image_button_delete.Show();
}

// Shared by success and failure: after a failed capture the player can still send the report
// without a picture, or try again.
void EndWait(audio::Source& sound)
{
    screenshot_successtimer = 0;
    varlist::pageBugTracker_button_send.SetInteractable(true);
    varlist::pageBugTracker_image_button_add.Show();
    theGame::Sound(sound);
}

void StoreCapture(const std::string& png)
{
    try {
        files::WriteAll(getScreenshotPath(), png);
    } catch (const files::Error& error) {
        // The player learns of it when the wait for the file runs out.
        debuglog::Print(error.what());
    }
}

} // namespace

std::string getScreenshotPath()
{
    return files::PathOf("screenshot.png");
}

std::string KilobytesText(std::int64_t bytes)
{
    // Converted before dividing, as integer division would drop the fraction: 1536 bytes give 1.5.
    return theGame::FormatDecimal(static_cast<double>(bytes) / 1024, 1);
}

void ScreenshotMake()
{
    // A file left from an earlier capture would otherwise be taken for the new one.
    files::Delete(getScreenshotPath());
    host::CaptureScreen(StoreCapture);
    screenshot_successtimer = CAPTURE_WAIT_SECONDS;

    ShowEmptyPreview("LOADING...");
    varlist::pageBugTracker_button_send.SetInteractable(false);
    varlist::pageBugTracker_image_button_add.Hide();
    SetPage(theGame::PAGE_BUGTRACKER);
    varlist::buttonScreenshot.Hide();
    theGame::Sound(varlist::soundClick);
}

// Only the button goes; the open page, a stored screenshot and its preview stay as they are.
void ScreenshotCancel()
{
    varlist::buttonScreenshot.Hide();
}

// Also runs after each successful report, even one without a screenshot, so there may be no file
// to delete.
void ScreenshotDelete()
{
    ShowEmptyPreview("Screenshot");
    files::Delete(getScreenshotPath());
    theGame::Sound(varlist::soundClick);
}

// The first call only lowers the timer from 8 to 7. The next seven look for the file, and the last
// of them, finding none, reaches 0 and reports the error.
void StepScreenshotPreview()
{
    if (screenshot_successtimer <= 0)
        return;
    // The first second is left to the capture, which may still be writing.
    if (screenshot_successtimer < CAPTURE_WAIT_SECONDS && files::Exists(getScreenshotPath())) {
        // The wait ends before the file is read, so an exception from reading or decoding cannot
        // leave the buttons locked and the timer running.
        EndWait(varlist::soundBuy2);
        ShowPreview(files::ReadAll(getScreenshotPath()));
    } else if (--screenshot_successtimer == 0) {
        EndWait(varlist::soundError);
        ShowEmptyPreview("ERROR");
    }
}

} // namespace buttonScript
