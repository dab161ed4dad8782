#include "ui/effects/ticking.h"

#include "base/stepper.h"
#include "game/loop/frame_loop.h"
#include "platform/clocks.h"
#include "platform/scene/watched.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ranges>
#include <vector>

namespace ui {
namespace {

/// The steps of one length that came due in the current frame, counted once for all that step at that length.
struct SharedClock {
    float stepSeconds;
    base::Stepper stepper;
    std::uint64_t frame = 0;
    int due = 0;
};

/// A handful at most: a step length is a constant of a behaviour, or the game tick.
std::vector<SharedClock> sharedClocks;
std::uint64_t stepChanges = 0;
std::uint64_t stepColourChanges = 0;

/// A step of the game's own that comes due, and the frame that noted it.
struct DueStep {
    float seconds = 0;
    std::uint64_t frame = UINT64_MAX;
};
DueStep dueStep;

/// Counts what `step` changes among the changes of the steps.
template <typename Step>
void CountAsStep(Step&& step)
{
    const std::uint64_t before = scene::revision;
    const std::uint64_t coloursBefore = scene::colourChanges;
    step();
    stepChanges += scene::revision - before;
    stepColourChanges += scene::colourChanges - coloursBefore;
}

int DueSteps(float stepSeconds)
{
    auto clock = std::ranges::find(sharedClocks, stepSeconds, &SharedClock::stepSeconds);
    if (clock == sharedClocks.end())
        clock = sharedClocks.insert(clock, {.stepSeconds = stepSeconds});
    if (const std::uint64_t frame = clocks::FrameCount(); clock->frame != frame) {
        clock->frame = frame;
        clock->due = clock->stepper.Advance(clocks::FrameTime(), stepSeconds);
    }
    return clock->due;
}

} // namespace

void Ticking::Update()
{
    CountAsStep([this] {
        for (int due = DueSteps(TickSeconds()); due > 0; --due) {
            evenTick = !evenTick;
            Tick();
            // A tick may have ended the behaviour or its object.
            if (Removed() || !Owner() || !Owner().Active())
                break;
        }
    });
}

float Ticking::TickSeconds() const
{
    return theGame::GLOBAL_TIME_SPAN;
}

float NextStepsIn(float frameSeconds)
{
    constexpr float ROUNDING = 0.01f; // of a frame
    const auto ran = [](const SharedClock& clock) { return clock.frame == clocks::FrameCount(); };
    // Counted from this one, the first frame that begins when a step that comes due that much later has come due.
    const auto frameAfter = [&](float seconds) { return std::max(1.f, std::ceil(seconds / frameSeconds - ROUNDING)); };
    const auto frameOf = [&](const SharedClock& clock) { return frameAfter(clock.stepper.Until(clock.stepSeconds)); };
    const float noted =
        dueStep.frame == clocks::FrameCount() ? frameAfter(dueStep.seconds) : std::numeric_limits<float>::infinity();
    float first = noted;
    for (const SharedClock& clock : sharedClocks | std::views::filter(ran))
        first = std::min(first, frameOf(clock));
    float last = noted <= first + 1 ? noted : first;
    for (const SharedClock& clock : sharedClocks | std::views::filter(ran)) {
        if (const float frame = frameOf(clock); frame <= first + 1)
            last = std::max(last, frame);
    }
    return last * frameSeconds;
}

bool RunAsStep(void (*step)())
{
    const std::uint64_t before = stepChanges;
    CountAsStep(step);
    return stepChanges != before;
}

void NoteStepDue(float seconds)
{
    dueStep = {seconds, clocks::FrameCount()};
}

std::uint64_t StepChanges()
{
    return stepChanges;
}

std::uint64_t StepColourChanges()
{
    return stepColourChanges;
}

} // namespace ui
