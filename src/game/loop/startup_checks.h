#pragma once

// What start-up finds out about the disk and about how the last run saved.
namespace theGame {

/// Writes a probe file. A full disk ends the run; any other failure is only logged.
void ProbeDisk();

/// Logs the errors and the interruption of the last run's saves, and repairs the slot from its local backup.
void CheckLastSave();

} // namespace theGame
