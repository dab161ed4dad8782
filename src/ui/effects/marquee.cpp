/*
 * Moves a label by counting down: each step either shifts it left or uses up one unit of `pause`.
 * It travels from `reach` to just below `-reach`, waits, jumps back and waits again.
 */
#include "ui/effects/marquee.h"

#include "ui/effects/ticking.h"

namespace animatedText {
namespace {

constexpr int FRAMES_PER_STEP = 3;
constexpr int END_PAUSE = FULL_FIRST_PAUSE;

/// It counts frames of a 60 Hz display, whatever the display's rate.
class Marquee : public ui::Ticking {
public:
    Marquee(float reach, float step, int firstPause) : reach(reach), step(step), pause(firstPause) {}

private:
    float TickSeconds() const override { return 1.0f / 60; }

    void Tick() override
    {
        if (++frames < FRAMES_PER_STEP)
            return;
        frames = 0;
        if (pause == 0)
            Scroll();
        else if (--pause == 0 && IsAtEnd())
            Rewind();
    }

    bool IsAtEnd() const { return Owner().Position().x < -reach; }

    void Scroll()
    {
        Owner().SetX(Owner().Position().x - step);
        if (IsAtEnd())
            pause = END_PAUSE;
    }

    void Rewind()
    {
        Owner().SetX(reach);
        pause = END_PAUSE;
    }

    float reach; ///< half the travel
    float step;
    int frames = 0;
    int pause;
};

} // namespace

void StartScript(scene::Object label, float rollFactor1, float step, int firstPause)
{
    // The old one goes first, since two would both move the label.
    if (auto* running = label.Get<Marquee>())
        running->Remove();
    // With width 400, 300 that fits and scale 1, reach is 50; steps of 3 end the run at -52 after
    // 34 moves.
    const float reach = (label.Size().x - rollFactor1) * 0.5f * label.Scale().x;
    label.SetX(reach >= 0 ? reach : 0);
    if (reach >= 0)
        label.Add<Marquee>(reach, step, firstPause);
}

} // namespace animatedText
