#pragma once

#include "platform/scene/object.h"
#include "ui/effects/marquee.h"

#include <string>

/// Small animations that the two drawers share.
namespace motion {

/// The drawers' animations take 60 steps a second.
constexpr float STEP_SECONDS = 1.0f / 60;

/// One step of an ease: `share` of the way to the target, and onto it once nearer than `snap`.
float Ease(float value, float target, float share, float snap);

/// Writes a one-line label that lies in a mask: flush left where it fits, else scrolling to and fro after
/// `firstPause` steps.
void ShowInMask(scene::Object label, std::string text, int firstPause);

} // namespace motion
