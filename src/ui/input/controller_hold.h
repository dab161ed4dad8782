#pragma once

#include "platform/scene/object.h"

namespace triggerController {

/// The controller's load control is held.
inline bool controllerHold = false;
/// Seconds of controller time gained during the current hold.
inline int totalControllerGain = 0;
/// The countdown's picture, darkened during a hold. The controller's binding sets it.
inline scene::Object controllerImage;

/// Notes the colour that the scene gave `controllerImage`. `WireButtons` calls it.
void RememberControllerColours();

void SetControllerHold(bool hold);

/// Opens the help page at the controller's topic, or leaves the help page.
void ShowControllerHelp();

} // namespace triggerController
