#pragma once

// Flags that are up while a pointer is down on a control; the frame loop polls them. Bind the setters with ui::OnHold.

namespace buttonScript {

/// A pointer is down on a control that keeps presses from the board.
inline bool PointerDown = false;

} // namespace buttonScript

namespace triggerManagerScroll {

/// A pointer is down on a scrolling or blocking panel: the board ignores all input.
inline bool managerScroll = false;
/// A pointer is down on a scrolling part of the atlas.
inline bool pageMapScroll = false;

/// Also ends a pending board press and the store's automatic scroll.
void SetManagerScrollHoldstatic(bool hold);
void SetPageMapScrollHold(bool hold);

} // namespace triggerManagerScroll

namespace triggerPanel {

/// A pointer is down on the panel of the build, delete or move page.
inline bool panelHold = false;

void SetPanelHold(bool hold);

} // namespace triggerPanel

namespace triggerManager {

// The store's two storage bars are held.
inline bool managerCapacitorHold = false;
inline bool managerBatteryHold = false;

void SetManagerCapacitorHold(bool hold);
void SetManagerBatteryHold(bool hold);

} // namespace triggerManager
