#pragma once

#include "platform/picture.h"

#include <array>
#include <string_view>

namespace varlist {

/// The sprite of that name ("coal1_0", "icons/back"). A missing one is logged and comes back empty.
Picture GetSprite(std::string_view spritename);
/// The same among the countries' flags.
Picture GetSprite2(std::string_view spritename);
/// The same among the maintenance modules' icons ("mfans").
Picture GetSprite3(std::string_view spritename);

// The sprites that the board changes often, looked up once. Element 0 is the first of each run of names.
inline std::array<Picture, 4> sprites_wind;       ///< "wind1" to "wind4"
inline std::array<Picture, 5> sprites_wire;       ///< "wire1" to "wire5"
inline std::array<Picture, 5> sprites_wire_cross; ///< "wire_cross1" to "wire_cross5"
inline std::array<Picture, 6> sprites_capacitor;  ///< "capacitor0" to "capacitor5"
inline std::array<Picture, 6> sprites_battery;    ///< "battery0" to "battery5"
inline std::array<Picture, 10> sprites_generator; ///< "generator_dc_0" to "generator_dc_9"

void BindSprites();

} // namespace varlist
