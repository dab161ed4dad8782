#pragma once

#include "platform/scene/object.h"

namespace varlist {

/// The bar of the remaining time, and its text.
inline scene::Object controllerCountdown;
inline scene::Object controllerCountdownText;
/// The bar of the reserve; holding it moves the reserve into the remaining time.
inline scene::Object controllerLoad;
inline scene::Object controllerOff;
inline scene::Object controllerOff_background;
inline scene::Object controllerDot;
/// Opens the maintenance drawer.
inline scene::Object controllerMax;
inline scene::Object controllerMaxIMG;
/// Leads to the store's controller refill.
inline scene::Object controllerMaxSecond;

void BindController();

} // namespace varlist

namespace buttonScript {

void WireController();

}
