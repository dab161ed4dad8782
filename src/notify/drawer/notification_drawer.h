#pragma once

/// The drawer that shows the notification list.
namespace notifyScript {

/// Start callback, after the binding: makes the drawer the list's view.
void InitNotifyDrawer();

/// Attaches the handlers of the drawer and of the clue viewer.
void WireNotifyDrawer();

/// The drawer has just been shown: brings the queued rows in.
void BuildNotifyPage();

/// The drawer starts closing: its rows count as seen.
void CloseNotifyPage();

/// The clear button: deletes the marked rows or, when none is marked, starts clearing all.
void Clear();

/// Every game tick: takes the next row of a running clear-all while the drawer is open.
void StepClearAll();

/// Every frame: gestures, slides and marquees.
void NotifyFrame(float frameSeconds);

/// Once a second: redraws the count on the drawer's button.
void UpdateNotifyBadge();

} // namespace notifyScript
