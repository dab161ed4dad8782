// While a view other than the topics is open, the button that leads back shows a moving arrow in place of its name.
#pragma once

#include "platform/scene/object.h"

#include <string>

namespace buttonScript {

/// Lets the arrow run on a button's label.
void StartBackArrow(scene::Object label);

/// Gives a label a fixed text, and stops the arrow if it ran there.
void SetViewButtonLabel(scene::Object label, std::string text);

/// Moves the arrow one step.
void StepBackArrow();

} // namespace buttonScript
