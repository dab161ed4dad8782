#pragma once

// The grid controller: the grid sells only while it has run time left.
namespace theGame {

/// Seconds of run time left.
inline int globalController = 0;
/// The charge of the bar from which the player winds it up, at most GLOBAL_CONTROLLER_LOAD_MAX.
inline int globalControllerLoad = 0;
/// The run time that was put aside when the player switched it off; 0 while it is on.
inline int globalControllerOff = 0;

/// Lets time pass for the run time and the bar. Returns for how much of it the controller ran.
int RunController(int seconds);
/// Redraws the controller; with `update`, lets one second pass first.
void ControllerCountDown(bool update);

} // namespace theGame
