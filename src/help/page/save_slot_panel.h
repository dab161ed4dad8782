// The help page's list of save slots.
#pragma once

namespace buttonScript {

/// Opens the list, or closes it and returns to the view that it replaced.
void SelectHelpMemoryButton();

/// Rewrites the rows and the storage bar.
void UpdateSaveSlotRows();

/// Chooses the slot that the next start loads.
void SelectMemoryIdx(int idx);

/// Counts a tap on a slot's delete button; the fifth in a row erases the slot.
void EraseMemoryIdx(int idx);

/// Shows or hides the explanation of the slots.
void HelpPageMemoryInfo();

} // namespace buttonScript
