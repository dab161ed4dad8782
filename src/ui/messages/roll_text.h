#pragma once

#include "platform/scene/object.h"

/// Hints that type themselves out, rest and start again.
namespace theGame {

constexpr int NO_ROLL_TEXT = -1;

/// Shows the first `lastpos` characters of `G_LANG` entry `active` in `label` and moves `lastpos` on. Start it at 1.
void RollText(int& lastpos, int active, scene::Object label);

/// Starts the hint over the board with that `G_LANG` entry, or clears it for `NO_ROLL_TEXT`.
void ShowSubTextLeftText(int idx);

/// Every tenth tick: rolls the panel's level-up line while the top panel is down.
void StepTopPanelRollText();
/// Every tenth tick: rolls the hint over the board.
void StepSideRollText();

} // namespace theGame
