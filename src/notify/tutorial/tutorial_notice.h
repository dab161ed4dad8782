#pragma once

#include "platform/scene/transform.h"

#include <vector>

namespace theGame {

/// What the current step points at or talks about, on the canvas: the notice box leaves it free.
std::vector<scene::Rect> TutorialNoticeKeepClear();

/// The tutorial's last words are on screen.
void TutorialFarewellShown();

/// Once a second: the last words are still shown, but the player has gone on to a page, a drawer or the top panel.
bool TutorialNoticeOutlived();

} // namespace theGame
