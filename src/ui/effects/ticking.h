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

/// How long after the start of the current frame begins the frame that shows the next steps of the behaviours that ran
/// in it, where frames begin every `frameSeconds`: the later one where steps of different lengths come due in two
/// neighbouring frames, so that they show together. Infinity when none ran.
float NextStepsIn(float frameSeconds);
/// Runs a step of the game's own that comes on a clock of its own, as a behaviour's steps do: what it changes counts
/// among the changes of the steps. Returns whether it changed anything.
bool RunAsStep(void (*step)());
/// In the current frame: such a step comes due in that many seconds, and `NextStepsIn` counts its frame too.
void NoteStepDue(float seconds);
/// The changes to the scene that the behaviours' steps made, counted from the start.
std::uint64_t StepChanges();
/// Those of them that set a colour.
std::uint64_t StepColourChanges();

} // namespace ui
