#pragma once

#include "platform/scene/behaviour.h"

#include <cstdint>

namespace ui {

/// A behaviour that runs in whole steps, whatever the frame rate. All of those with the same step length share one
/// clock and so step in the same frames: a scene with many of them changes no more often than with one. The first
/// step comes at most one step length after the first frame, and may come in that frame already.
class Ticking : public scene::Behaviour {
public:
    void Update() override;

protected:
    virtual void Tick() = 0;
    /// The game tick, unless overridden.
    virtual float TickSeconds() const;

    /// True on every second tick, for motions at half the rate.
    bool EvenTick() const { return evenTick; }

private:
    bool evenTick = true;
};

/// How long after the start of the current frame the next steps of the behaviours that ran in it come due: the last of
/// those that come due within `together` of the first, so that steps of different lengths that come due close together
/// can be shown in one frame. Infinity when none ran.
float NextStepsIn(float together);
/// The changes to the scene that the behaviours' steps made, counted from the start.
std::uint64_t StepChanges();

} // namespace ui
