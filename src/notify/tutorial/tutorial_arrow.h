#pragma once

#include "platform/scene/object.h"

namespace varlist {

inline scene::Object tutorialArrow;
/// Rings the cell that the arrow points at.
inline scene::Object tutorialArrow_Ring;

void BindTutorialArrow();

} // namespace varlist

namespace theGame {

/// Points the arrow at what the current step asks for or, on the mine page, at the first cell to dig.
void UpdateTutorialArrow();

} // namespace theGame
