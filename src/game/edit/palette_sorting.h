#pragma once

namespace buttonScript {

/// The player changed the palette's order since it was last saved.
inline bool trigger_saveAddPageCustomSorting = false;

/// The palette's arrows: each starts its sorting mode, or ends the other arrow's.
void SetPageAddArrowUp();
void SetPageAddArrowDown();
/// Restores the default order.
void SetPageAddArrowReset();

} // namespace buttonScript
