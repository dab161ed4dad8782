/*
 * Times one frame of dragging the map page, the game's step and the drawing together, in a child
 * process on a copy of the full board. Opening the page, zooming by the benchmark's argument and
 * the first drawing all come before the clock starts.
 */
#include "full_board.h"

#include "atlas/map_camera.h"
#include "driver/player.h"
#include "driver/screen.h"
#include "platform/input.h"
#include "platform/render/renderer.h"
#include "ui/navigation/pages.h"

namespace {

constexpr int FRAMES = 240;
constexpr std::size_t RASTER_BUDGET = 64 << 20;

/// A drag in circles over Europe, with the frame's drawing. Budget: 4 ms, and the run fails above 64 MB of rasters.
void PanTheAtlas(benchmark::State& state)
{
    bench::MeasureOnFullBoard(state, [zoom = static_cast<float>(state.range())](const test::Options& options) {
        test::Player player(options);
        player.Wait(6);
        buttonScript::SetPage(theGame::PAGE_WORLDMAP);
        player.Wait(7);
        mapICamera::ZoomAbout({0, 18}, zoom);
        render::Renderer renderer(test::SHOT_SIZE, render::Renderer::Pace::Exact);
        renderer.Draw();
        player.Press("pageWorldMap/Panel/Node");
        float turn = 0;
        const double seconds = bench::SecondsPerCall(FRAMES, [&] {
            // Steps of 0.05 over 240 frames make 12 radians, nearly two turns, so the second turn
            // passes over places already drawn.
            turn += 0.05f;
            input::PostMove(Vec2{0.5f, 0.4f} + Vec2{std::sin(turn), std::cos(turn) / 2} * 0.4f);
            player.Frames(1);
            renderer.Draw();
        });
        // Aborting ends the child before it hands back a result, which fails the benchmark instead
        // of recording a time.
        if (renderer.CachedBytes() > RASTER_BUDGET)
            std::abort();
        return seconds;
    });
}
FULL_BOARD_BENCHMARK(PanTheAtlas)->Arg(1)->Arg(4)->Arg(14)->Unit(benchmark::kMillisecond);

} // namespace
