#pragma once

#include "platform/scene/object.h"

/// What moves in the maintenance drawer.
namespace maintenanceScript {

/// Unrolls the information window from nothing to a height, or rolls it up.
void UnrollModuleInfo(float height);
void RollUpModuleInfo();

/// Frames a module's button: at once when the frame was hidden, else by sliding it along the column, then the row.
void MoveBorderTo(scene::Object button);

/// Pops the repair box, if it is shown.
void clearbackgroundscale();
/// Pops the employee's picture.
void employeeimagescale();

/// One sixtieth of a second of all the above.
void StepAnimations();

/// Every game tick: the little figure, while it is shown, crosses the teams' card again and again.
void WalkerStep();

} // namespace maintenanceScript
