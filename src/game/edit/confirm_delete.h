#pragma once

namespace buttonScript {

/// The confirm button: removes the wires and units that were held.
void ConfirmDelete();

} // namespace buttonScript
