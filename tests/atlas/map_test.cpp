/*
 * Drives the world map by taps, drags, pinches and the wheel, and checks what it shows, how it
 * pans and zooms and what drawing it costs. The helpers act on the map's shared camera: `LookAt`
 * sets zoom and position directly, and `FindTapPoint` uses it to bring a country to where a tap
 * can reach it. The test about filling in enters with `EnterAtlas` and follows the progress, while
 * the others start with `OpenAtlas`.
 */
#include "atlas/visit.h"

#include "atlas/map_camera.h"
#include "platform/input.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "ui/objects/screen_objects.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

using namespace mapICamera;
using namespace mapScript;
using namespace varlist;
using test::Atlas;
using test::Player;

constexpr int ALGERIA = 73, LIBYA = 75;
const std::string SEA = "@-250,-300";

std::string CountryPath(int row)
{
    return Atlas("Node/MAP/" + RowName(row));
}

Vec2 Pan()
{
    return pageWorldMap_panel_map.Position();
}

/// Pans as near to a point of the map as the camera allows.
void LookAt(Vec2 mapPoint, float zoom)
{
    // Zoom comes first: the position is scaled by it, and the clamp that follows may leave the
    // point off the middle.
    ZoomAbout({}, zoom);
    pageWorldMap_panel_map.SetPosition(-mapPoint * zoom);
    ClampPosition();
}

/// Pans until the country takes a tap at the canvas point returned, and a little way around it.
std::optional<Vec2> FindTapPoint(scene::Object country)
{
    constexpr int STEPS = 100;
    constexpr int STRIDE = 6181; // visits every point of the grid, in scattered order
    constexpr float SLACK = 6;
    const Vec2 size = country.Size() * country.Scale();
    for (int i = 0; i < STEPS * STEPS; ++i) {
        const auto [line, column] = std::div(i * STRIDE % (STEPS * STEPS), STEPS);
        const Vec2 share = (Vec2{float(column), float(line)} + Vec2{0.5f, 0.5f}) / STEPS;
        if (country.GetSprite().AlphaAt(share) < 0.5f)
            continue;
        const Vec2 mapPoint = country.Position() + (share - Vec2{0.5f, 0.5f}) * size;
        LookAt(mapPoint, CAMERA_ZOOM_MAX);
        // Measured after the pan, since the camera may have been clamped.
        const Vec2 point = pageWorldMap_panel_map.LocalToCanvas(mapPoint);
        const std::array around{Vec2{}, Vec2{SLACK, 0}, Vec2{-SLACK, 0}, Vec2{0, SLACK}, Vec2{0, -SLACK}};
        // Four points 6 units away must hit the same country too, so that a neighbour or a control
        // at the edge does not take the tap.
        if (std::ranges::all_of(around, [&](Vec2 offset) { return scene::HitTest(point + offset) == country; }))
            return point;
    }
    return std::nullopt;
}

/// Two fingers go down either side of a viewport point, spread, and lift.
void Pinch(Player& player, Vec2 middle, int frames)
{
    // The button goes down and up at one point, which alone would be a tap; the first pinch test
    // checks that the selection survives it.
    input::PostButton(true, middle);
    for (int frame = 0; frame < frames; ++frame) {
        // Each finger starts 0.02 from the middle and moves 0.005 a frame: in the last of 16
        // frames it is 0.095 away.
        const Vec2 reach{0.02f + 0.005f * static_cast<float>(frame), 0};
        input::PostTouch(1, middle - reach);
        input::PostTouch(2, middle + reach);
        player.Frames(1);
    }
    input::PostTouchEnd(1);
    input::PostTouchEnd(2);
    input::PostButton(false, middle);
    player.Frames(2);
}

TEST(AtlasMap, FillsInGraduallyAndOnlyWhileShown)
{
    test::Play([](Player& player) {
        const auto made = [] { return std::ranges::count_if(gOCountry, [](auto image) { return bool(image); }); };
        test::EnterAtlas(player);
        EXPECT_EQ(made(), 46);
        // The progress is the map's own: it lies inside the map's area, which the page lays over the board.
        EXPECT_EQ(pageWorldMap_panel_map_loading_text.GetText(), "East Timor...");
        EXPECT_EQ(subTextLeft.GetText(), "");
        player.Wait(3);
        const scene::Rect map = scene::CanvasBounds(pageWorldMap_panel_map.Parent());
        const scene::Rect progress = scene::CanvasBounds(pageWorldMap_panel_map_loading);
        EXPECT_TRUE(map.Contains(progress.min) && map.Contains(progress.max));
        player.Expect(Atlas("Node/Loading/Text"), "...");
        player.Wait(1);
        player.Tap(Atlas("button_layers"));
        player.Tap(Atlas("Layers/Node/Node/button_1"));
        // A layer's button tapped while the map is still filling in stays interactable.
        EXPECT_TRUE(pageWorldMap_panel_layers_button[1].Interactable());

        player.Tap(Atlas("button_back"));
        EXPECT_EQ(theGame::activePage, theGame::PAGE_HELP);
        const auto madeOnLeaving = made();
        // Longer than the 6 that finish the map further down, so filling in behind a closed page
        // would show in the count.
        player.Wait(7);
        EXPECT_EQ(made(), madeOnLeaving);

        player.Tap(test::ATLAS_BUTTON);
        player.Wait(6);
        EXPECT_EQ(made(), MAX_ELEMENTS);
        EXPECT_FALSE(pageWorldMap_panel_map_loading.Active());
        player.Expect(Atlas("LayersScale/TextMax"), "5 MWh");
        player.Tap(Atlas("Layers/Node/Node/button_8"));
        EXPECT_EQ(gOCountry[ALGERIA].GetColor(), (Color{1, 1, 0}));
        EXPECT_FALSE(pageWorldMap_panel_layers_greyscale.Active());
    });
}

TEST(AtlasMap, EveryRowCanBeTappedAndItsBoardRead)
{
    test::Play([](Player& player) {
        test::OpenAtlas(player);
        for (int row = 0; row < MAX_ELEMENTS; ++row) {
            SCOPED_TRACE(Countries(row).cName);
            const std::optional<Vec2> point = FindTapPoint(gOCountry[row]);
            ASSERT_TRUE(point);
            player.Tap(fmt::format("@{},{}", point->x, point->y));
            player.Expect(Atlas("Board/Text0"), Countries(row).cName);
            EXPECT_EQ(test::LegibilityFaults(), std::vector<std::string>{});
            player.Tap(Atlas("Board/button_exit"));
        }
    });
}

TEST(AtlasMap, TheSelectedCountryIsRedUntilItsBoardCloses)
{
    test::Play([](Player& player) {
        test::OpenAtlas(player);
        player.Tap(CountryPath(LIBYA));
        player.Tap(CountryPath(ALGERIA));
        // Picking Algeria gives Libya back its layer colour.
        EXPECT_EQ(gOCountry[LIBYA].GetColor(), LayerColor(DEFAULT_PRINT_MAP, Countries(LIBYA)));
        // Recolours the map under the selection, which must stay red. It is also why the last
        // check expects white.
        PrintMap(LAYER_BLANK);
        EXPECT_EQ(gOCountry[ALGERIA].GetColor(), colors::RED);

        player.Tap(Atlas("button_back"));
        player.Wait(1);
        player.Tap(test::ATLAS_BUTTON);
        player.Wait(1);
        EXPECT_TRUE(pageWorldMap_panel_board.Active());

        player.Tap(CountryPath(ALGERIA));
        EXPECT_FALSE(pageWorldMap_panel_board.Active());
        EXPECT_EQ(gOCountry[ALGERIA].GetColor(), colors::WHITE);
    });
}

TEST(AtlasMap, ADragPansAndIsNoTap)
{
    test::Play([](Player& player) {
        test::OpenAtlas(player);
        player.Tap(CountryPath(ALGERIA));
        player.Drag(CountryPath(LIBYA), {33.3f, 0}, 0.2);
        // The pan is a tenth of the drag, and Libya, where it began, is not selected.
        EXPECT_NEAR(Pan().x, 3.33f, 0.01f);
        player.Expect(Atlas("Board/Text0"), "Algeria");
        player.Tap(SEA);
        EXPECT_FALSE(pageWorldMap_panel_board.Active());

        player.Tap(Atlas("button_layers"));
        player.Drag(Atlas("Layers/Node/Node/button_2"), {-100, 0}, 0.2);
        EXPECT_NEAR(Pan().x, 3.33f, 0.01f);
        // By the same tenth this would pan by 74 and 30; the border stops it.
        player.Drag("@-370,-300", {740, 300}, 0.2);
        EXPECT_EQ(Pan(), (Vec2{CAMERA_BORDER_X, CAMERA_BORDER_Y}));
    });
}

TEST(AtlasMap, APinchZoomsTowardsTheFingersAndIsNoTap)
{
    test::Play([](Player& player) {
        test::OpenAtlas(player);
        player.Tap(CountryPath(ALGERIA));
        Pinch(player, {0.75f, 0.5f}, 16);
        EXPECT_NEAR(Zoom(), 1.38f, 0.01f);
        // The fingers are right of the middle, so zooming in on them shifts the map left.
        EXPECT_LT(Pan().x, -15);
        player.Expect(Atlas("Board/Text0"), "Algeria");

        LookAt({30, -10}, 2);
        // The pan as a share of its limit must hold while the zoom goes from 2 to over 4.
        const Vec2 share = Pan() / GetMaxPosition(2);
        Pinch(player, {0.3f, 0.5f}, 40);
        EXPECT_GT(Zoom(), 4);
        EXPECT_LT((Pan() / GetMaxPosition(Zoom()) - share).Length(), 1e-4);
    });
}

TEST(AtlasMap, TheWheelZoomsAtThePointerWithinTheLimits)
{
    test::Play([](Player& player) {
        test::OpenAtlas(player);
        const Vec2 point = gOCountry[LIBYA].LocalToCanvas();
        player.MoveTo(CountryPath(LIBYA));
        player.Wheel(30);
        // The wheel is turned far enough to overshoot both ways, so the zoom must stop exactly at
        // its limits.
        EXPECT_EQ(Zoom(), CAMERA_ZOOM_MAX);
        EXPECT_LT((gOCountry[LIBYA].LocalToCanvas() - point).Length(), 0.1f);
        player.Tap(CountryPath(LIBYA));
        player.Expect(Atlas("Board/Text0"), "Libya");
        player.Wheel(-30);
        EXPECT_EQ(Zoom(), CAMERA_ZOOM_MIN);
        EXPECT_NEAR(Pan().y, 0, 0.02f);
    });
}

TEST(AtlasMap, PanningReusesItsRastersAndTheyStaySmall)
{
    test::Play([](Player& player) {
        test::OpenAtlas(player);
        render::Renderer renderer({1080, 1920}, render::Renderer::Pace::Exact);
        LookAt({}, CAMERA_ZOOM_MIN);
        renderer.Draw();
        const std::size_t bytes = renderer.CachedBytes();
        LookAt({0.03f, 0}, CAMERA_ZOOM_MIN);
        renderer.Draw();
        // The sizes are unsigned, so a cache that shrank would wrap round to a huge number and
        // fail here too.
        EXPECT_LT(renderer.CachedBytes() - bytes, 100'000u);

        for (const float zoom : {2.f, 5.f, 9.f, CAMERA_ZOOM_MAX}) {
            LookAt({5, 15}, zoom);
            renderer.Draw();
            // 64 MiB, at each of the zooms tried.
            EXPECT_LT(renderer.CachedBytes(), 64u << 20);
        }
    });
}

} // namespace
