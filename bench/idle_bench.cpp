#include "full_board.h"

#include "driver/player.h"
#include "driver/screen.h"
#include "grid/board.h"
#include "grid/cell_types.h"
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

/// The drawing of the idle game while its cranks run down from full to a stop, through every speed: the seconds of
/// drawing for each second of play, counted over every frame.
void CrankRunDown(benchmark::State& state)
{
    constexpr int FULL_CRANK = 200;
    constexpr int SECONDS = 80;
    constexpr int FRAMES_PER_SECOND = 60;
    bench::MeasureOnNewGame(state, [](const test::Options& options) {
        test::Player player(options);
        player.Wait(20);
        render::Renderer renderer(test::SHOT_SIZE, render::Renderer::Pace::Exact);
        renderer.Draw();
        int cranks = 0;
        for (theGame::CellRecord& cell : theGame::Cell) {
            if (cell.c_type == theGame::CELL_TYPE_MANUAL) {
                cell.c_systemmark = FULL_CRANK;
                ++cranks;
            }
        }
        if (cranks == 0)
            std::abort(); // the new game no longer has cranks to measure
        std::chrono::steady_clock::duration spent{};
        for (int frame = 0; frame < SECONDS * FRAMES_PER_SECOND; ++frame) {
            player.Frames(1);
            const auto start = std::chrono::steady_clock::now();
            renderer.Draw();
            spent += std::chrono::steady_clock::now() - start;
        }
        return std::chrono::duration<double>(spent).count() / SECONDS;
    });
}
BENCHMARK(CrankRunDown)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
