#pragma once

#include "notify/notifications.h"

#include <optional>

/// What a notification's button has pointed the player at. The highlight cycle pulses these controls;
/// closing the page or panel that holds one clears its flag.
namespace notifyScript {

inline bool upPanelupprodtowerparentBlink = false;
inline bool upPanelupprodcontrollerBlink = false;
inline bool pageAdd_add0Blink = false;
inline bool pageAdd_add16Blink = false;
inline bool pageAdd_add18Blink = false;
inline bool pageAdd_moveBlink = false;

/// The energy pack chosen for redeeming on the level-up help page.
inline std::optional<RowId> energyBar1;

} // namespace notifyScript
