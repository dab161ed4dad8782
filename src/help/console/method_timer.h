#pragma once

#include <string>

/// A development aid: how long a piece of code takes, in real time, written to the developer's console.
namespace theGame {

inline std::string methodName;
/// Seconds since the program started, at the last start of the timer.
inline double StartMethodTimer_time = 0;

void START_METHOD_TIMER(const std::string& name);
/// Writes the name and the seconds since the timer started, as "loadasset: 0.01234567s".
void STOP_METHOD_TIMER();

} // namespace theGame
