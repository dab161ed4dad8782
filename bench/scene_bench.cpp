/*
 * Times the scene and the renderer without the game: loading and clearing a large scene, and
 * running frames of a crowded one. CrowdedFrame follows the order of a real frame, with input
 * first, then changes, update, removal of destroyed objects and drawing. Its two variants show
 * what ten changing texts add to a still scene.
 */
#include "platform/input.h"
#include "platform/render/renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"

#include <benchmark/benchmark.h>

namespace {

constexpr host::PixelSize SCREEN{540, 960};

/// 2,500 sprites, all on the screen, and 100 texts.
void LoadCrowdedScene()
{
    // The sprites form 50 columns and 50 rows, with the rows at y from -25 to 24, which is why the
    // camera size below is 26.
    scene::LoadText(R"(<scene>
        <repeat var="i" count="2500">
          <sprite sprite="coal1_1" x="{i%50/2-12}" y="{i//50-25}" scale="2.4" order="{i%4}"/>
        </repeat>
        <node name="Canvas" w="800" h="1422"><repeat var="i" count="100">
          <text name="t{i}" left="{i%5*160}" top="{i//5*70}" w="160" h="40">{i}.00MW</text>
        </repeat></node></scene>)",
                    "crowded");
    scene::camera.size = 26;
}

void ChangeTenTexts(int frame)
{
    // Changes every tenth text. In frame 7, text 30 (i = 3) reads 10.00MW, and one more in the
    // next frame, so each of the ten differs from its last drawing.
    for (int i = 0; i < 10; ++i)
        scene::Find("/Canvas").Child(i * 10).SetText(std::to_string(frame + i) + ".00MW");
}

void LoadSceneOf2000Objects(benchmark::State& state)
{
    for (auto _ : state) {
        scene::Load("theme.xml");
        scene::LoadText(R"(<scene><node name="Canvas" w="800" h="1422"><repeat var="i" count="1000">
            <use template="textButton" name="row{i}" caption="Row {i}" top="{80*i}"/></repeat></node></scene>)",
                        "rows");
        // Clearing is part of the measured time, and lets each iteration load into an empty scene.
        scene::Clear();
    }
}
BENCHMARK(LoadSceneOf2000Objects)->Unit(benchmark::kMillisecond);

void CrowdedFrame(benchmark::State& state, bool changing)
{
    LoadCrowdedScene();
    render::Renderer renderer(SCREEN, render::Renderer::Pace::Exact);
    // Drawn once before the loop, so that the first painting of the whole scene is not counted.
    renderer.Draw();
    int frame = 0;
    for (auto _ : state) {
        input::BeginFrame();
        scene::DispatchInput();
        if (changing)
            ChangeTenTexts(++frame);
        scene::Update();
        scene::CollectDestroyed();
        renderer.Draw();
    }
    scene::Clear();
}
BENCHMARK_CAPTURE(CrowdedFrame, TenTextsChange, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CrowdedFrame, NothingChanges, false)->Unit(benchmark::kMicrosecond);

} // namespace
