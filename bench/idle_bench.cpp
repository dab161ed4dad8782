#include "full_board.h"

#include "driver/player.h"
#include "driver/screen.h"
#include "platform/render/renderer.h"

#include <chrono>
#include <cstdlib>

namespace {

constexpr int FRAMES = 600;

/// The drawing of a frame of the idle game after the tutorial's start, where the cranks turn and the help button
/// pulses, counted over the frames that paint something.
void IdleFrame(benchmark::State& state)
{
    bench::MeasureOnNewGame(state, [](const test::Options& options) {
        test::Player player(options);
        player.Wait(20);
        render::Renderer renderer(test::SHOT_SIZE, render::Renderer::Pace::Exact);
        renderer.Draw();
        player.Frames(60);
        renderer.Draw();
        std::chrono::steady_clock::duration spent{};
        int drawn = 0;
        for (int frame = 0; frame < FRAMES; ++frame) {
            player.Frames(1);
            const auto start = std::chrono::steady_clock::now();
            const bool painted = !renderer.Draw().empty();
            if (painted) {
                spent += std::chrono::steady_clock::now() - start;
                ++drawn;
            }
        }
        if (drawn < FRAMES / 4)
            std::abort(); // the idle game no longer moves as this measures it
        return std::chrono::duration<double>(spent).count() / drawn;
    });
}
BENCHMARK(IdleFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

} // namespace
