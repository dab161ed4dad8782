#pragma once

namespace theGame {

inline constexpr int TICKS_PER_SECOND = 50;
/// Value of an error phase once its routine has run to the end.
inline constexpr int FRAME_COMPLETE = 999;

/// Length of one game tick in seconds. The console can change it, so read it afresh for every step.
inline float GLOBAL_TIME_SPAN = 0.02f;
/// Ticks since the last one-second timer: 1..49, and 0 on the tick that ran it.
inline int lasttime2 = 0;

/// The real time at which the last frame began.
inline double lastFrameRealTime = 0;

/// Number of the phase the frame last entered, for the watchdog's log line.
inline int Update_error_phase = 0;
/// Start-up has finished and the game is running.
inline bool loaded = false;
/// Freezes the frame: start-up waits for the time service, or the quit screen plays.
inline bool holdUpdate = false;

/// Runs one displayed frame: input once, then every whole tick that has come due.
/// Catches nothing; a frame that threw is logged by the next one.
void RunGameFrame();

} // namespace theGame
