#include "ui/effects/ticking.h"

#include "game/loop/frame_loop.h"
#include "platform/clocks.h"

namespace ui {

void Ticking::Update()
{
    for (int due = stepper.Advance(clocks::FrameTime(), TickSeconds()); due > 0; --due) {
        evenTick = !evenTick;
        Tick();
        // A tick may have ended the behaviour or its object.
        if (Removed() || !Owner() || !Owner().Active())
            return;
    }
}

float Ticking::TickSeconds() const
{
    return theGame::GLOBAL_TIME_SPAN;
}

} // namespace ui
