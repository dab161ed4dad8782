#pragma once

#include "game/loop/frame_loop.h"
#include "platform/clocks.h"

namespace minigames {

/// Turns frame time into whole game ticks, so that a game runs equally fast at any frame rate.
class StepClock {
public:
    /// Adds this frame's time and calls `step` for every tick that has come due.
    template <typename Step>
    void Run(Step step)
    {
        lasttime += clocks::FrameTime();
        while (lasttime >= theGame::GLOBAL_TIME_SPAN) {
            lasttime -= theGame::GLOBAL_TIME_SPAN;
            step();
        }
    }

private:
    float lasttime = 0;
};

} // namespace minigames
