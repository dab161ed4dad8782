#pragma once

#include "platform/scene/object.h"

/// Scrolls a one-line label that is too long for its mask to and fro.
namespace animatedText {

/// Call it whenever the text has changed. The label has a centre pivot, rests at x 0 and is as wide as its text.
/// `rollFactor1` is the width that fits, in the label's own units; `step` is the move, in its parent's units, that
/// the label makes every third frame.
void StartScript(scene::Object label, float rollFactor1, float step = 3);

} // namespace animatedText
