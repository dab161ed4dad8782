#pragma once

#include "base/date.h"

#include <optional>

namespace theGame {

/// The hour and the minute that the last run of the timer saw.
inline int currentHour = 0;
inline int currentMinute = 0;

/// Where the timer is, for the error log; 999 between runs.
inline int GlobalTimer_error_phase = 0;
/// The timer has run to its end at least once.
inline bool GlobalTimer_firstframe = false;
/// These flip with every run, for whatever blinks.
inline bool GlobalTimer_evenframe = false;
inline bool GlobalTimerHalfSecond_evenframe = false;
/// The real time of the last run; start-up sets it before the first.
inline double GlobalTimer_lasttimeFrame = -1;
/// Real seconds not yet simulated. Negative for a while after a catch-up took its share.
inline double GlobalTimer_lasttimeStart = 0;

/// Seconds to the next ten-second duties, and how many of those ran since the last two-minute ones.
inline int tenSecondTimer = 10;
inline int sixtySecondTimer = 0;

/// The game clock at the end of the timer's last run.
inline std::optional<base::DateTime> lastSaveAllTime;
/// Asks the timer to read the device's time zone and clock style again.
inline bool do_GetUtcOffsetHour = false;

/// Twice a second: cooling and blinking.
void GlobalTimerHalfSecond();
/// Once a second: the clock's events, a simulated second for each real one that has passed, the autosave, and
/// everything on screen that changes by the second.
void GlobalTimer();

} // namespace theGame

namespace varlist {

/// Seconds until the background music gets its next chance to play.
inline int backgroundTheme1Timer = 0;

} // namespace varlist
