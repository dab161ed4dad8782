#pragma once

#include <string>

// Making up for the time in which the game was closed or paused.
namespace theGame {

/// Where the catch-up is, for the error log; 999 after a normal end.
inline int CALCULATE_error_phase = 0;
/// The seconds that catch-ups have simulated since the caller last cleared this.
inline int improvedcalculate_sec_away = 0;

/// A report of the time away waits to be opened; the second flag, that the player was away for five minutes or more.
inline bool show_report_page = false;
inline bool show_report_page_above15minutes = false;

/// The absence before this run, which the start-up curtain replays: the local minute of the day at which it began (-1
/// until known) and its minutes.
inline int startup_lastdate_minutes = -1;
inline int startup_timespan_minutes = 0;

/// Copies the period's counters and `lvlup_startup` into the _BeforeCalculate values.
void RememberPeriodBeforeCatchUp();
/// Simulates the time from the last save to the game clock, fills the report page and saves.
void ImprovedCALCULATE();

} // namespace theGame
