// The developer's console (standard error), and the hook through which the game hears of errors outside its own code.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace debuglog {

/// Writes one line for the developer; the player never sees it.
void Print(std::string_view line);

/// Prints an error and hands it to the hook. `where` names the step that failed.
void ReportError(const std::string& message, const std::string& where);

/// Errors reported before there was a hook are delivered to it now.
void SetHook(std::function<void(const std::string& message, const std::string& where)> hook);

/// How many errors this run has reported.
int ErrorCount();

/// Runs one step of a frame; an exception ends only that step and is reported. Any callable will do, so that a step
/// run every frame is not wrapped anew each time.
template <typename Step>
void Guarded(std::string_view where, Step&& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        ReportError(error.what(), std::string(where));
    }
}

} // namespace debuglog
