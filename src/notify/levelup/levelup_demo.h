#pragma once

#include "platform/geometry.h"

/// The level-up help page's loop of made-up days, each ending in a tick or a cross.
namespace helplvlupScript {

/// The colour that the scene gives the page's bars.
inline Color standard_bar_color;

/// Writes its labels in the player's language.
void LabelDemonstration();

/// Every game tick while the page is shown.
void StepDemonstration();

} // namespace helplvlupScript
