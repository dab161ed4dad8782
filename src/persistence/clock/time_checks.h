#pragma once

/// Income follows the device's clock, so the game makes sure that nobody moves it.
namespace theGame {

/// The check against the time service has been answered, or has failed, in this run.
inline bool checkdTimeDespiteAutoTime = false;

/// Compares the game clock with the start-up clock plus the real time since. After a drift of more than
/// ten seconds it ends the run through Failure and answers false.
bool SynchronizeTime();

/// The start-up gate for a device without automatic time: holds the frame loop and asks the time service.
/// A good answer runs StartAfterStart(false); anything else ends on the failure screen.
void CheckAutoDateTimeFailure();

/// Asks the time service and logs a large difference; play goes on whatever the answer.
/// Does nothing once it has been answered, or unless the device's automatic time is on.
void CheckTimeDespiteAutoTime();

/// Warns the player that the device's clock has been changed.
void notify_SendChangeTimeNotify();

} // namespace theGame
