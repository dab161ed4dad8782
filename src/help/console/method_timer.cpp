/*
 * Measures the time between a start and a stop through two shared variables, so a second start
 * replaces the first and timings cannot be nested.
 */
#include "help/console/method_timer.h"

#include "platform/clocks.h"
#include "platform/debug_log.h"

#include <fmt/core.h>

namespace theGame {

void START_METHOD_TIMER(const std::string& name)
{
    methodName = name;
    // Read last, so that copying the name is not timed.
    StartMethodTimer_time = clocks::RealTime();
}

void STOP_METHOD_TIMER()
{
    debuglog::Print(fmt::format("{}: {:.8f}s", methodName, clocks::RealTime() - StartMethodTimer_time));
}

} // namespace theGame
