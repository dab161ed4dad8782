#pragma once

#include "grid/place.h"

#include <optional>

/// The one-line reading of the place under the crosshair.
namespace theGame {

/// The place whose line is kept up to date. Each line below does nothing for a place of another type.
inline std::optional<Place> updateShortCellInfoPos;

/// A wire's power and voltage.
void UpdateInfoGetVoltage();

/// A transformer station's current.
void UpdateInfoAmpereStation();

/// A capacitor's or battery's charge.
void UpdateInfoBatteryCapacitor();

} // namespace theGame
