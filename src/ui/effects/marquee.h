#pragma once

#include "platform/scene/object.h"

/// Scrolls a one-line label that is too long for its mask to and fro.
namespace animatedText {

/// Steps that a label waits before it first scrolls. It waits 23 steps at its end and again after each jump back.
inline constexpr int SHORT_FIRST_PAUSE = 8;
inline constexpr int FULL_FIRST_PAUSE = 23;

/// Call it whenever the text has changed. The label has a centre pivot, rests at x 0 and is as wide as its text.
/// `rollFactor1` is the width that fits, in the label's own units; `step` is the move, in its parent's units, that
/// the label makes every third frame.
void StartScript(scene::Object label, float rollFactor1, float step = 3, int firstPause = SHORT_FIRST_PAUSE);

} // namespace animatedText
