/*
 * Runs the bug-report page: it checks the typed message, posts it with device details and an
 * optional screenshot, and shows the outcome. SendBugTracker starts the request, and one of two
 * callbacks ends it. Until then the message stays in the input field, which is locked, because the
 * success callback takes the history entry from there. Only a successful report counts towards the
 * limit, clears the field and deletes the screenshot.
 */
#include "persistence/bug_report/bug_report.h"

#include "base/text.h"
#include "base/utf8.h"
#include "grid/timer/second_timer.h"
#include "persistence/bug_report/bug_report_objects.h"
#include "persistence/bug_report/report_history.h"
#include "persistence/bug_report/screenshot.h"
#include "persistence/online/service_settings.h"
#include "persistence/online/web_request.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/scene/widgets.h"
#include "ui/lang/tables.h"
#include "ui/navigation/pages.h"
#include "ui/objects/screen_objects.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <algorithm>

void theGame::BuildBugTrackerPage()
{
    constexpr int TEXT_PLACEHOLDER = 106;
    varlist::pageBugTracker_Text.SetText("");
    varlist::pageBugTracker_InputField.Find("Placeholder").SetText(varlist::G_LANG[TEXT_PLACEHOLDER]);
    buttonScript::LoadReportHistory();
}

namespace buttonScript {
namespace {

using varlist::pageBugTracker_InputField;

constexpr int MAX_REPORTS_PER_RUN = 2;
// Measured by utf8::Length rather than in bytes, so a single accented letter is still too short.
constexpr int SHORTEST_MESSAGE = 2;

// Kept in memory only, so the count starts again from 0 with each run of the program.
int sendedBugTrackers = 0;

void ShowSetback(const std::string& status)
{
    varlist::pageBugTracker_Text.SetText(status);
    theGame::Sound(varlist::soundBuy1);
}

bool LimitReached()
{
    return sendedBugTrackers >= MAX_REPORTS_PER_RUN;
}

void ShowLimit()
{
    ShowSetback(fmt::format("Max <color=orange>{}</color> bug reports per session.", MAX_REPORTS_PER_RUN));
}

bool IsMessageTooShort()
{
    return utf8::Length(pageBugTracker_InputField.GetText()) < SHORTEST_MESSAGE;
}

/// One line, with nothing that the service could take for a quote or the list for a tag.
std::string Sanitised(std::string message)
{
    // For example, "it's" and "bad" on two lines become "it#s [n] bad". Comparing single bytes is
    // enough, as no byte of a longer UTF-8 character equals an ASCII one.
    std::ranges::replace_if(
        message,
        [](char c) {
            return base::Contains("'`<>", {&c, 1});
        },
        '#');
    return base::ReplaceAll(message, "\n", REPORT_LINE_BREAK);
}

http::Form ReportForm(const std::string& message)
{
    http::Form form{{{"str", fmt::format("{} / {}, {}", message, device::info.operatingSystem, device::info.model)},
                     myWebRequest::InstallationField()}};
    // Without a capture on disk the form goes out with its text fields alone.
    if (files::Exists(getScreenshotPath()))
        form.file = {"png", "something.png", "image/png", files::ReadAll(getScreenshotPath())};
    return form;
}

// Locking the field keeps its text equal to what was posted, and hiding the button prevents a
// second request while one is under way.
void SetSending(bool sending)
{
    varlist::pageBugTracker_button_send.SetActive(!sending);
    pageBugTracker_InputField.InputField().enabled = !sending;
    if (sending)
        pageBugTracker_InputField.InputField().Blur();
}

// Message and screenshot are left in place, so the player can send again at once; the attempt does
// not count.
void OnBugReportFailed()
{
    ShowSetback("Bug report <color=orange>not sent</color>. Unable to connect to the database.");
    SetSending(false);
}

/// Empties the input field.
std::string TakeMessage()
{
    std::string message = pageBugTracker_InputField.GetText();
    pageBugTracker_InputField.SetText("");
    return message;
}

void OnBugReportSent(const myWebRequest::Reply& reply)
{
    // Counted first, because both LimitReached calls below must include this report: the second
    // success adds the limit to the text and leaves the field uninteractable.
    ++sendedBugTrackers;
    varlist::pageBugTracker_Text.SetText(
        fmt::format("Bug report <color=lime>sent</color> ({}kB).{}", KilobytesText(reply.uploadedBytes),
                    LimitReached() ? fmt::format(" Max {} per session.", MAX_REPORTS_PER_RUN) : ""));
    theGame::Sound(varlist::soundBuy2);

    pageBugTracker_InputField.SetInteractable(!LimitReached());
    SetSending(false);
    ScreenshotDelete();
    AddToReportHistory(TakeMessage());
}

} // namespace

void SendBugTracker()
{
    if (!theGame::GlobalTimer_firstframe)
        return;
    if (LimitReached())
        return ShowLimit();
    // While a capture is awaited its file may not exist yet, and the report would go out without
    // it.
    if (screenshot_successtimer > 0)
        return ShowSetback("Screenshot uploading in progress.");
    if (IsMessageTooShort())
        return ShowSetback("The message is too short..");

    // Written back to the field so that the form and the later history entry hold the same single
    // line. Cleaning it again on a second attempt changes nothing.
    pageBugTracker_InputField.SetText(Sanitised(pageBugTracker_InputField.GetText()));
    myWebRequest::SendRequest({.path = service::BugReportScript() + "?ver=" + device::Version(),
                               .form = ReportForm(pageBugTracker_InputField.GetText()),
                               .RequestSuccess = OnBugReportSent,
                               .RequestFailed = OnBugReportFailed});
    // The callbacks must run after SendRequest has returned, since they replace this status and
    // undo SetSending(true).
    varlist::pageBugTracker_Text.SetText("Sending...");
    SetSending(true);
}

void ScreenshotInit()
{
    if (LimitReached())
        return ShowLimit();
    varlist::buttonScreenshot.Show();
    SetPage(theGame::PAGE_MAIN);
}

void HighlightBugTrackerInput(bool highlighted)
{
    constexpr float SWELL = 1.025f;
    if (theGame::activePage != theGame::PAGE_BUGTRACKER)
        return;
    // Too short rather than empty: one typed character still leaves the field swollen. It rests
    // once the report limit has made it uninteractable.
    const bool swollen = highlighted && pageBugTracker_InputField.Interactable() && IsMessageTooShort();
    pageBugTracker_InputField.SetScale({swollen ? SWELL : 1, 1});
}

} // namespace buttonScript
