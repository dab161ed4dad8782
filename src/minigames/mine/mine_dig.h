// Digging and the drill's heat.
#pragma once

namespace mineScript {

/// A tap on a cell: digs it if it can be dug, or queues it while the drill is busy.
void SelectCell(int idx);

/// Every step: runs the drill, uncovers its cell at the end and goes on to the next queued one.
void StepDrill();

/// Takes back a dig that has not finished, all but its heat, and forgets the queue.
void UndoDrill();

/// The cell's content has been drawn, but the player has not seen it yet.
bool IsBeingDrilled(int idx);
int QueuedTaps();

/// Draws a hidden cell's content and counts it as dug.
void DigCell(int idx);

/// Awards an energy pack for every thousandth cell. `total` is the dug total that the cell brought.
void CheckAddEnergyBar(int total);

/// Redraws the heat bar.
void UpdateBar();
void CoolDrill(int heat);

/// Every half second: cools the drill by one step, and redraws the heat bar while the page is open.
void UpdateBarCounter();

/// Cools the drill for a premium point.
void ClickResetButton();

} // namespace mineScript
