#pragma once

#include "game/store/element_store.h"
#include "grid/place.h"

#include <span>

// The move page's view of the element store.
namespace eqScript {

/// Start callback: notes where the empty strip lies.
void RememberStripLayout();
/// Rebuilds the strip and the capacity text.
void GeneratePanel();
/// Deselects the stored element, if one is selected, and hides the discard button.
void ClearSelection();

/// Whether an element is selected, ready to be placed or discarded.
bool HasSelection();
/// Takes the selected element out of the store. The next one like it, if any, is selected in its place.
Element TakeSelected();

/// False, with the reason shown, when the store cannot take that many more.
bool CheckRoom(int count);
/// Moves buildings into the store for as long as it has room; their wires and carbon-capture units are removed.
void StoreBuildings(std::span<const theGame::Place> places);
/// Puts the building picked on the board (`movecell`, with its attachments marked) into the store.
void AddToEQ();
/// Discards the selected element.
void DelFromEQ();
/// Brings back the oldest discarded element.
void UndoDeletedItem();

void ShowSaveFileErrorMenu();

} // namespace eqScript
