// The shaft on screen: a button for every cell, an object over every find, and the effects that play on them.
#pragma once

#include "platform/scene/object.h"

#include <string>

namespace mineScript {

/// The tint of a dug cell.
inline constexpr Color color_cell{0.3018868f, 0.3018868f, 0.3018868f, 1};

/// Makes the objects of the loaded shaft, and scrolls to its top.
void BuildShaftView();
/// Removes them and every marker, and stops their effects.
void ClearShaftView();

scene::Object CellButton(int idx);

/// A picture over a cell that lets taps through.
scene::Object CreateMarker(std::string name, int idx, std::string_view sprite, float scale);

/// Shows what a dug cell now holds, in place of what it held before.
void ShowCell(int idx);
/// The same for a find that has just been uncovered: it grows in with a sound.
void RevealCell(int idx);

/// Draws an object over the other cells, but under the impact ring.
void DrawOnTop(scene::Object object);

/// Starts a ring that spreads from a cell and fades.
void CreateImpact(int idx, Color color);

// Every step.
void StepRewardPopUp();
void StepImpact();
/// Every second step: the depth meter, and the heat bar, which moves out of the way of the last rows.
void FollowScroll();

} // namespace mineScript
