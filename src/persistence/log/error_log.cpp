/*
 * Filters each text and then passes it to the log file, the upload and the screen, each with its
 * own condition. The list of earlier texts, the counter and the flood flag last for the whole run
 * and are never reset here. Uploads finish in callbacks, which queue a text that was not accepted.
 * Messages from the platform's log hook enter through the same ToLog.
 */
#include "persistence/log/error_log.h"

#include "base/text.h"
#include "grid/progress/level.h"
#include "grid/timer/second_timer.h"
#include "help/console/dev_switches.h"
#include "persistence/clock/date_fields.h"
#include "persistence/clock/game_clock.h"
#include "persistence/log/debug_text.h"
#include "persistence/log/unsent_logs.h"
#include "persistence/online/service_settings.h"
#include "persistence/online/web_request.h"
#include "persistence/prefs_cache.h"
#include "platform/clocks.h"
#include "platform/debug_log.h"
#include "platform/device.h"
#include "platform/files.h"
#include "ui/objects/screen_objects.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

namespace theGame {
namespace {

constexpr int MAX_LOGS_PER_RUN = 13;
/// Graphics drivers repeat these endlessly, in ever new words; one upload a run tells us enough.
constexpr std::array<std::string_view, 2> spamErrorsList{"FONT UPDATE FAILED", "[EGL]"};

std::vector<std::string> sendedLogs;
int spam_reports = 0;
bool spam_errors_send = false;

bool WasLoggedBefore(const std::string& text)
{
    // Looks for the new text inside the earlier ones, not the reverse: after "disk full: save",
    // "disk full" is dropped, but after "disk full" the longer text still passes.
    return std::ranges::any_of(sendedLogs, [&](const std::string& earlier) { return base::Contains(earlier, text); });
}

bool IsFlood(const std::string& text)
{
    // The patterns are in capitals, so the text is raised to match in whatever case it arrives.
    const std::string upper = base::AsciiUpper(text);
    return std::ranges::any_of(spamErrorsList,
                               [&](std::string_view pattern) { return base::Contains(upper, pattern); });
}

void ShowOnScreen(const std::string& text)
{
    if (!GlobalTimer_firstframe || PrefsCache::GetInt("debug") != 1)
        return;
    AppendDebugText(fmt::format("[{:02}:{:02}:{:02}] {}\n", HOUR, MINUTE, SECOND, text));
    varlist::button_bug.Show();
    Sound(varlist::soundTada);
}

void AppendToFile(const std::string& text)
{
    if (LOG_PATH_FILE.empty())
        return;
    try {
        files::Append(LOG_PATH_FILE, fmt::format("[{}] {}\r\n", SlashedDateTime(ConvertNowTimeToDateTime()), text));
    } catch (const files::Error&) {
        // The upload may still get through.
    }
}

void Upload(const std::string& text, bool resent)
{
    const std::string report =
        fmt::format("{}{} ( {} | {} | {} | {} )", resent ? "* " : "", text, playerLvl,
                    base::Fixed(clocks::RealTime(), 2), device::info.operatingSystem, device::info.model);
    // The callbacks run after this function may have returned, so they hold their own copy of the
    // text.
    myWebRequest::SendRequest({.path = service::LogScript() + "?ver=" + device::Version(),
                               .form = {{{"str", report}, myWebRequest::InstallationField()}},
                               .RequestSuccess =
                                   [text](const myWebRequest::Reply& reply) {
                                       // Any answer but exactly "1" counts as not accepted. The
                                       // bare text is queued, without the mark and the device
                                       // details, since Upload adds those anew.
                                       if (reply.text != "1")
                                           QueueUnsentLog(text);
                                   },
                               .RequestFailed = [text] { QueueUnsentLog(text); }});
}

void OnEngineLogMessage(const std::string& message, const std::string& where)
{
    // Joined before the filter, so that the word is found in the message or in its origin.
    const std::string text = message + "\n" + where;
    // The store complains at length on every device that has none.
    if (!base::Contains(base::AsciiUpper(text), "PURCHAS"))
        ToLog(text);
}

} // namespace

// The try block spans the whole body, because an exception escaping a noexcept function would
// terminate the process.
void ToLog(const std::string& str, bool forcenovisible, bool nofilelogs, bool unsent) noexcept
try {
    // The limit applies only with VERSION_STABLE set; repeats are dropped in either case.
    if ((spam_reports >= MAX_LOGS_PER_RUN && VERSION_STABLE) || WasLoggedBefore(str))
        return;
    // Noted first: reading a preference below may itself log.
    sendedLogs.push_back(str);

    const bool flood = IsFlood(str);
    // The exchange returns the old flag and raises it in one step, so the first flood text goes on
    // and later ones stop here, before they use up the count. Other texts never touch the flag.
    if (flood && std::exchange(spam_errors_send, true))
        return;
    ++spam_reports;
    // A flood text skips both the file and the screen and can only be uploaded.
    if (!flood && !nofilelogs)
        AppendToFile(str);
    if (ReportsAreUploaded())
        Upload(str, unsent);
    if (!flood && !forcenovisible)
        ShowOnScreen(str);
} catch (const std::exception& error) {
    debuglog::Print(fmt::format("could not log '{}': {}", str, error.what()));
}

void InstallEngineLogHook()
{
    debuglog::SetHook(OnEngineLogMessage);
}

bool ReportsAreUploaded()
{
    // Zero means on, which is why Failure writes 0 to turn the reports back on.
    return PrefsCache::GetInt("reportbugs") == 0;
}

} // namespace theGame
