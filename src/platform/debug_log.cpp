/*
 * Prints errors to standard error and passes them on to a single hook. Reports made before a hook
 * exists wait in a list, which SetHook replays in order.
 */
#include "platform/debug_log.h"

#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

namespace debuglog {
namespace {

/// A step that fails in every frame must fill neither the console nor the memory.
constexpr int MOST_PRINTED_ERRORS = 50;

std::function<void(const std::string&, const std::string&)> errorHook;
std::vector<std::pair<std::string, std::string>> earlyErrors;
int errorCount = 0;

void Deliver(const std::string& message, const std::string& where)
{
    // A failing hook is only printed, not reported: ReportError would call the same hook again.
    try {
        errorHook(message, where);
    } catch (const std::exception& error) {
        Print(std::string("error in the log hook: ") + error.what());
    }
}

} // namespace

void Print(std::string_view line)
{
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void ReportError(const std::string& message, const std::string& where)
{
    // After 50 errors nothing more is printed, kept or counted, but a hook that is set still
    // receives every report.
    if (errorCount < MOST_PRINTED_ERRORS) {
        ++errorCount;
        Print("error in " + where + ": " + message);
        if (!errorHook)
            earlyErrors.emplace_back(message, where);
    }
    if (errorHook)
        Deliver(message, where);
}

void SetHook(std::function<void(const std::string& message, const std::string& where)> hook)
{
    errorHook = std::move(hook);
    if (!errorHook)
        return;
    for (const auto& [message, where] : std::exchange(earlyErrors, {}))
        Deliver(message, where);
}

int ErrorCount()
{
    return errorCount;
}

} // namespace debuglog
