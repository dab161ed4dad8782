#pragma once

/// Leading the player to one item of the manager store.
namespace theGame {

/// Seconds for which the store ignores taps, so that a hurried second tap buys nothing.
inline int managerCooldown = 0;

/// The list is scrolling by itself to `triggerManagerScrollerPos`.
inline bool triggerManagerScroller = false;
inline float triggerManagerScrollerPos = 0;

/// One tick of that scroll.
void StepManagerScroll();

/// Once a second: counts the block down and gives the buy buttons back at its end.
void StepManagerCooldown();

} // namespace theGame

namespace buttonScript {

/// Scrolls the open store to an item and frames it.
void FocusOnManagerElement(int idx);

/// Opens the store at an item and blocks it for a moment. Closes a store that is already open at that item.
void FocusOnManagerElementImproved(int idx);

/// Opens the store at the controller refill.
void LinkToManagerControllerMax();

/// Scrolls the store to the manager; does not open it.
void LinkToManagerManager();

} // namespace buttonScript
