/*
 * Checks the game clock in two ways: against the real time elapsed since start-up, and against the
 * reply of a web time service. The first check answers at once; the service checks finish later in
 * callbacks, which share one parser and one limit. The start-up gate holds the frame loop until a
 * good reply starts the game, while the check made despite automatic time only writes a log line.
 * All of them read the game clock rather than the device, so the result is as fresh as its last
 * refresh.
 */
#include "persistence/clock/time_checks.h"

#include "base/text.h"
#include "base/utf8.h"
#include "game/loop/frame_loop.h"
#include "game/loop/startup.h"
#include "notify/notifications.h"
#include "persistence/clock/date_fields.h"
#include "persistence/clock/game_clock.h"
#include "persistence/failure.h"
#include "persistence/log/debug_text.h"
#include "persistence/log/error_log.h"
#include "persistence/online/service_settings.h"
#include "persistence/online/web_request.h"
#include "platform/clocks.h"
#include "ui/effects/failure_ticker.h"
#include "ui/objects/screen_objects.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace theGame {
namespace {

constexpr double MAX_DRIFT_SECONDS = 10;
constexpr int timeSynchronize_maxDifferenceMinutes = 4;
// Comes to 240 seconds; a difference of 239 passes and one of 240 is refused.
constexpr int MAX_SERVICE_DIFFERENCE = timeSynchronize_maxDifferenceMinutes * base::SECONDS_PER_MINUTE;
constexpr int SHORTEST_REPLY = 3;

constexpr const char* NOTIME_ERROR_TEXT =
    "TIME CANNOT BE SYNCHRONIZED\n\n<color=yellow>AUTO TIME IS NOT ENABLED</color>\n\n"
    "TURN ON <color=orange>AUTOMATIC DATE AND TIME</color> IN <color=lime>ANDROID SETTINGS</color>\nOR\n"
    "TURN ON <color=orange>INTERNET</color> AND <color=orange>SET TIME</color> IN "
    "<color=lime>ANDROID SETTINGS</color> MANUALLY";

/// In the largest unit that fits, such as "+1.5 hour".
std::string MismatchText(double seconds)
{
    struct Unit {
        double seconds;
        const char* name;
    };
    constexpr std::array LARGE_UNITS{Unit{base::SECONDS_PER_DAY, "day"}, Unit{base::SECONDS_PER_HOUR, "hour"},
                                     Unit{base::SECONDS_PER_MINUTE, "min"}};
    const auto in = [&](Unit unit) {
        return fmt::format("{}{} {}", seconds > 0 ? '+' : '-', base::Fixed(std::abs(seconds) / unit.seconds, 1),
                           unit.name);
    };
    // Goes from the largest unit down and needs strictly more than one unit: 5400 seconds read
    // "+1.5 hour", but exactly 3600 read "+60.0 min".
    for (const Unit unit : LARGE_UNITS)
        if (std::abs(seconds) > unit.seconds)
            return in(unit);
    return in({1, "sec"});
}

void AskTimeService(std::function<void(const myWebRequest::Reply&)> onReply, std::function<void()> onFailure)
{
    myWebRequest::SendRequest({.path = "time.php",
                               .form = {{myWebRequest::InstallationField()}},
                               .RequestSuccess = std::move(onReply),
                               .RequestFailed = std::move(onFailure)});
}

/// Seconds between the game clock and the service's time. Throws for fields that name no moment.
std::int64_t DifferenceFromService(const std::vector<std::string>& fields)
{
    // The absolute value treats a clock that is ahead like one that is behind. The game clock is
    // read when the reply is handled, not when the request goes out.
    return std::abs(ConvertNowTimeToDateTime().ToSeconds() - ParseDateFields(fields).ToSeconds());
}

// Indexes six fields unchecked, so callers must have established the count first, by the size test
// or by a successful ParseDateFields. The last field is trimmed because a line break ending the
// reply would still cling to it after the split at blanks.
std::string AsReceived(const std::vector<std::string>& fields)
{
    return fmt::format("{}/{}/{} {}:{}:{}", fields[0], fields[1], fields[2], fields[3], fields[4],
                       base::Trim(fields[5]));
}

void ShowWrongDeviceTime(const std::vector<std::string>& fields, std::int64_t difference)
{
    const auto show = [](std::string_view name, const std::string& value) {
        AppendDebugText(fmt::format("\n<color=#C1C1C1>{}</color>=<color=#D1D1D1>{}</color>", name, value));
    };
    // Days come from the whole span and only the time of day from the converted date: 90061
    // seconds read "0000/00/01 01:01:01".
    const auto asDate = [](std::int64_t seconds) {
        const base::DateTime span = base::DateTime::FromSeconds(seconds);
        return fmt::format("0000/00/{:02} {:02}:{:02}:{:02}", seconds / base::SECONDS_PER_DAY, span.hour, span.minute,
                           span.second);
    };
    show("server_time", AsReceived(fields));
    show("device_time", SlashedDateTime(ConvertNowTimeToDateTime()));
    show("difference", asDate(difference));
    show("max_allowable_difference", asDate(MAX_SERVICE_DIFFERENCE));
    AppendDebugText("\n<color=orange>wrong</color> device time, loading aborted");
}

/// A refusal is explained on the debug text.
bool ServiceConfirmsClock(const std::string& reply)
{
    // Comes before the other tests, so a reply this short is refused whatever it contains.
    if (utf8::Length(reply) < SHORTEST_REPLY) {
        AppendDebugText("\nresponse is empty");
        ToLog("[error] at 0xE7:03");
        return false;
    }
    // Tested before the split, since a reply with this word need not consist of six fields.
    if (base::Contains(reply, service::ClockOverrideWord()))
        return true;

    const std::vector<std::string> fields = base::Split(reply, ' ');
    // ParseDateFields would reject a wrong count too, but testing here gives that case its own
    // code and logs how many fields came.
    if (fields.size() != DATE_FIELD_COUNT) {
        AppendDebugText("\n<color=orange>failed</color> to process response (0xB0)");
        ToLog(fmt::format("[error] at 0xE7:01:{}", fields.size()));
        return false;
    }
    try {
        const std::int64_t difference = DifferenceFromService(fields);
        if (difference < MAX_SERVICE_DIFFERENCE)
            return true;
        // Reached only after the fields have been parsed, which makes the indexing in AsReceived
        // valid; control then falls through to the refusal below.
        ShowWrongDeviceTime(fields, difference);
    } catch (const std::invalid_argument& error) {
        AppendDebugText("\n<color=orange>failed</color> to process response (0xA0)");
        ToLog(fmt::format("[error] at 0xE7:02:'{}'", error.what()));
    }
    return false;
}

void ShowAutoDateTimeFailure()
{
    varlist::autotimescreen.Show();
    varlist::Failure(NOTIME_ERROR_TEXT);
    scriptBackgroundTextAdditional::Enable();
}

void OnStartupTimeReply(const myWebRequest::Reply& reply)
{
    // The run may have failed while the request was under way; a late reply must neither start the
    // game nor replace the failure already shown.
    if (varlist::globalFailure)
        return;
    if (!ServiceConfirmsClock(reply.text))
        return ShowAutoDateTimeFailure();
    // A refusal returns before this line, so the loop stays held behind the failure screen.
    holdUpdate = false;
    StartAfterStart(false);
}

void OnStartupTimeFailed()
{
    if (varlist::globalFailure)
        return;
    AppendDebugText("\n<color=orange>communication error</color> with the server");
    ShowAutoDateTimeFailure();
}

void OnTimeCheckDespiteAutoTimeReply(const myWebRequest::Reply& reply)
{
    // Set before parsing, so that an unusable reply also counts as the answer and the question is
    // not asked again in this run.
    checkdTimeDespiteAutoTime = true;
    const std::vector<std::string> fields = base::Split(reply.text, ' ');
    try {
        // Also throws for a wrong number of fields, so no separate size test is needed before
        // AsReceived below.
        const std::int64_t difference = DifferenceFromService(fields);
        if (difference >= MAX_SERVICE_DIFFERENCE)
            ToLog(fmt::format("[info] serv:{}|dev:{}|diff:{}", AsReceived(fields),
                              SlashedDateTime(ConvertNowTimeToDateTime()), difference),
                  /*forcenovisible=*/true);
    } catch (const std::invalid_argument&) {
        // This check only informs us; a reply that is no time tells us nothing.
    }
}

} // namespace

bool SynchronizeTime()
{
    const auto [year, month, day, hour, minute, second] = startupDate;
    const base::DateTime start{year, month, day, hour, minute, second};
    // Without a real start-up date the drift below would mean nothing, so this case fails with its
    // own message.
    if (!start.IsValid()) {
        varlist::Failure("The application did not get the system time on startup and needs to be closed.");
        return false;
    }
    const auto clockSeconds = static_cast<double>(ConvertNowTimeToDateTime().ToSeconds() - start.ToSeconds());
    // If the clock moved on by 3700 seconds while the counter moved by 100, the drift is 3600; a
    // clock set back gives a negative value. Either sign beyond the limit fails.
    const double drift = clockSeconds - (clocks::RealTime() - startupRealTime);
    if (std::abs(drift) <= MAX_DRIFT_SECONDS)
        return true;

    varlist::Failure("The application cannot synchronize the system time and must be closed.\n\nTime mismatch:\n" +
                         MismatchText(drift),
                     fmt::format(" [{}]", rewardedScript::AndroidGetAutoTime()));
    return false;
}

void CheckAutoDateTimeFailure()
{
    // Set before the request goes out, because the reply handler clears it; the other way round, a
    // reply handled at once would leave the loop held for good.
    holdUpdate = true;
    AppendDebugText("\nwaiting for response");
    AskTimeService(OnStartupTimeReply, OnStartupTimeFailed);
}

void CheckTimeDespiteAutoTime()
{
    // A failed request sets the flag as well, so it is not tried again in this run.
    if (!checkdTimeDespiteAutoTime && rewardedScript::AndroidGetAutoTime() == 1)
        AskTimeService(OnTimeCheckDespiteAutoTimeReply, [] { checkdTimeDespiteAutoTime = true; });
}

void notify_SendChangeTimeNotify()
{
    // Removing earlier warnings of this type first keeps repeated detections from piling up.
    notifyScript::DeleteElementByType(notifyScript::NOTIFY_CHANGETIME);
    notifyScript::AddElement(
        notifyScript::NOTIFY_CHANGETIME,
        "A TIME CHANGE HAS BEEN DETECTED IN THE SYSTEM. THIS WILL CAUSE IRREVERSIBLE PROBLEMS WITH THE APPLICATION.",
        "");
}

} // namespace theGame
