/*
 * Scales the picture of a clue between 0 and 1. Opening and closing only set the direction;
 * StepImage moves the scale that way on each frame and hides the object once it has shrunk to
 * nothing.
 */
#include "notify/drawer/clue_viewer.h"

#include "base/stepper.h"
#include "game/loop/frame_loop.h"
#include "notify/drawer/notification_objects.h"
#include "ui/input/wiring.h"
#include "ui/sound.h"

#include <algorithm>

using varlist::imageDisplayer;

namespace imageDisplayerScript {
namespace {

constexpr float GROWTH_PER_TICK = 0.075f;

bool closing = false;
base::Stepper ticks;

} // namespace

void WireImageDisplayer()
{
    ui::OnClick(imageDisplayer, CloseImage);
    buttonScript::AddPointerDownListener(imageDisplayer);
}

void OpenImage()
{
    // Set before the early return, so that opening a picture that is still shrinking makes it grow
    // again from its present size.
    closing = false;
    if (imageDisplayer.Active())
        return;
    imageDisplayer.SetScale(0);
    imageDisplayer.Show();
    theGame::Sound(varlist::soundSelect1);
}

void CloseImage()
{
    closing = true;
    theGame::Sound(varlist::soundSelect2);
}

void StepImage(float frameSeconds)
{
    if (!imageDisplayer.Active())
        return;
    // Growing from 0 to 1 takes 14 ticks, as 13 * 0.075 is only 0.975.
    const float growth = GROWTH_PER_TICK * static_cast<float>(ticks.Advance(frameSeconds, theGame::GLOBAL_TIME_SPAN));
    const float scale = std::clamp(imageDisplayer.Scale().x + (closing ? -growth : growth), 0.0f, 1.0f);
    imageDisplayer.SetScale(scale);
    // The clamp ends at exactly 0, so the comparison holds.
    if (closing && scale == 0)
        imageDisplayer.Hide();
}

} // namespace imageDisplayerScript
