#pragma once

namespace maintenanceScript {

/// Writes the module healths, the repair timers and `sv20ints` to the current slot.
void SaveSpecialSave();
/// Reads them back.
void SaveSpecialLoad();

} // namespace maintenanceScript
