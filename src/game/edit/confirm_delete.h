#pragma once

#include "grid/place.h"

// Wires and carbon-capture units that were held on the main page turn red, and go if a button is pressed in time.
namespace theGame {

/// Adds the wire or unit at the place to the selection and shows the button.
void ShowConfirmDelete(Place place);
bool IsConfirmDeletePending();
bool IsAwaitingConfirmDelete(Place place);
/// Ends the offer: the button goes and the selection gets its own colours back.
void WithdrawConfirmDelete();
/// Each tick: fades the button, and drops the selection when its time is up.
void StepConfirmDelete();

} // namespace theGame

namespace buttonScript {

/// The confirm button: removes the wires and units that were held.
void ConfirmDelete();

} // namespace buttonScript
