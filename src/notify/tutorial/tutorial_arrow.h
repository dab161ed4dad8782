#pragma once

#include "platform/scene/object.h"

namespace varlist {

inline scene::Object tutorialArrow;

void BindTutorialArrow();

} // namespace varlist

namespace theGame {

/// Points the arrow at what the current step asks for or, on the mine page, at the first cell to dig.
void UpdateTutorialArrow();

/// The highlight cycle: enlarges or tints the current step's controls, or puts them back.
void HighlightTutorialTarget(bool lit);

} // namespace theGame
