/*
 * Eases values towards a target step by step and fits a one-line label into its mask.
 */
#include "notify/motion.h"

#include "ui/effects/marquee.h"

#include <cmath>

namespace motion {
namespace {

/// In the units of the mask, every third frame.
constexpr float MARQUEE_STEP = 0.2f;

} // namespace

float Ease(float value, float target, float share, float snap)
{
    const float eased = value + (target - value) * share;
    // Equal shares never quite arrive: from 0 to 100 at 0.5 the steps give 50, 75, 87.5, so the
    // snap ends the ease.
    return std::abs(eased - target) < snap ? target : eased;
}

void ShowInMask(scene::Object label, std::string text, int firstPause)
{
    label.SetText(std::move(text));
    const float room = label.Parent().Size().x;
    const float spare = room - label.Size().x * label.Scale().x;
    // Dividing by the scale expresses the mask's width in the label's own unscaled units.
    animatedText::StartScript(label, room / label.Scale().x, MARQUEE_STEP, firstPause);
    if (spare > 0)
        label.SetAnchoredX(-spare / 2);
}

} // namespace motion
