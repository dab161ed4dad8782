/*
 * Tests how touches, drags, the wheel and pinches move the camera, and when a press still counts
 * as a tap on a cell. A tap shows itself by opening the cell page, so a page that stays on main
 * proves that there was none.
 */
#include "game/input/camera.h"
#include "game/sandbox.h"
#include "notify/tutorial/tutorial.h"
#include "platform/input.h"
#include "platform/scene/camera.h"

using namespace sandbox;
using namespace theGame;
using scene::camera;

namespace {

// Drags are given in canvas units, so distances in cells have to be converted at the current zoom.
Vec2 Cells(float x, float y)
{
    return Vec2{x, y} * camera.CanvasUnitsPerWorldUnit();
}

} // namespace

TEST(Camera, ASmallSlipIsATapAndALargerOneAPan)
{
    PlaySandbox([](Player& player) {
        player.Drag("27,27", Cells(0.4f, 0), 0.1);
        EXPECT_EQ(activePage, PAGE_MAIN);
        EXPECT_LT(camera.position->x, 26.7f);

        // Lets the first pan come to rest. The limit between tap and pan lies somewhere from 0.2
        // to 0.4 of a cell.
        player.Wait(2);
        player.Drag("27,27", Cells(0.2f, 0), 0.1);
        EXPECT_EQ(activePage, PAGE_CELL);
    });
}

TEST(Camera, APressAndItsReleaseInOneFrameAreATap)
{
    PlaySandbox([](Player& player) {
        // Both events are waiting before a frame runs, so neither may swallow the other.
        input::PostButton(true, {0.5f, 0.5f});
        input::PostButton(false, {0.5f, 0.5f});
        player.Frames(2);
        EXPECT_EQ(activePage, PAGE_CELL);
    });
}

TEST(Camera, StaysInTheStartRegionEarlyInTheTutorialAndOnTheBoardAfterwards)
{
    PlaySandbox([](Player& player) {
        const auto flingAway = [&] {
            // Repeated so that the camera surely runs into its limit, which is half a cell outside
            // the first cell: 21.5 for the start region and -0.5 for the board.
            for (int flings = 0; flings < 4; ++flings)
                player.Do("drag @-300,-200 600 500 0.05\n wait 1");
        };
        tutorial_status = TUTORIAL_CRANK;
        flingAway();
        EXPECT_EQ(*camera.position, (Vec2{21.5f, 21.5f}));
        tutorial_status = tutorial_completed;
        flingAway();
        EXPECT_EQ(*camera.position, (Vec2{-0.5f, -0.5f}));
    });
}

TEST(Camera, WheelAndPinchZoomWithinLimits)
{
    PlaySandbox([](Player& player) {
        EXPECT_EQ(*camera.size, 5);
        EXPECT_EQ(camera.easingTo, 0) << "the start's ease has ended, and the renderer stretches nothing for it";
        player.Wheel(30);
        EXPECT_EQ(*camera.size, CAMERA_ZOOM_MIN);
        player.Wheel(-30);
        EXPECT_EQ(*camera.size, CAMERA_ZOOM_MAX);

        input::PostTouch(1, {0.5f, 0.5f});
        player.Frames(1);
        // The second finger's first position only sets the starting distance. Moving it by a tenth
        // of the screen counts as 128 units, so the size goes from 16 to 16 times 0.744, about
        // 11.9.
        for (const float y : {0.4f, 0.3f}) {
            input::PostTouch(2, {0.5f, y});
            player.Frames(1);
        }
        input::PostTouchEnd(2);
        input::PostTouchEnd(1);
        player.Frames(3);
        EXPECT_NEAR(*camera.size, 16 * (1 - 0.002f * 128), 0.01f);
        EXPECT_EQ(activePage, PAGE_MAIN) << "a pinch is no tap";
    });
}

TEST(Camera, ThePressThatClosesTheTopPanelIsNoTap)
{
    PlaySandbox([](Player& player) {
        // The capacitor gives the tap something to open, so staying on the main page shows that
        // the press only closed the panel.
        Buy(CELL_TYPE_CAPACITOR, {25, 23});
        player.Do("tap upPanel/partDown\n wait 1\n expect upPanel/partUp\n tap 25,23\n wait 1\n hidden upPanel/partUp");
        EXPECT_EQ(activePage, PAGE_MAIN);
    });
}
