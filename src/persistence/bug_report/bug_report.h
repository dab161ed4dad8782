#pragma once

namespace theGame {

/// Fills the bug-report page; called each time it opens.
void BuildBugTrackerPage();

} // namespace theGame

namespace buttonScript {

/// The send button.
void SendBugTracker();
/// The add-screenshot button: leaves for the board with the floating capture button.
void ScreenshotInit();

/// Draws the eye to the report's input field while it is open and empty; false puts it at rest.
void HighlightBugTrackerInput(bool highlighted);

} // namespace buttonScript
