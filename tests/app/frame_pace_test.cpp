// Which frames the game lets the window leave out while the player leaves it alone.
#include "driver/device.h"
#include "platform/host.h"
#include "platform/scene/scene.h"
#include "ui/objects/top_panel_frame_objects.h"

namespace {

constexpr double FRAME = 1.0 / 60;

/// The frames that the window may leave out after the one that just ran.
int FramesLeftOut()
{
    return host::FramesToLeaveOut(host::nextFrameWithin - FRAME, FRAME);
}

TEST(FramePace, TheIdleGameLeavesOutFramesButNoneOnceAPageSlides)
{
    test::Play([](test::Player& player) {
        player.Wait(20); // the cranks turn, the help button's ring pulses and the tutorial's arrow bobs
        int leftOut = 0;
        for (int frame = 0; frame < 120; ++frame) {
            player.Frames(1);
            leftOut += FramesLeftOut();
        }
        EXPECT_GT(leftOut, 20);

        const scene::Object page = scene::Find("/Canvas/pageAdd");
        player.Tap("pageAdd_openbutton");
        int moving = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const Vec2 before = page.Position();
            player.Frames(1);
            if (page.Position() == before)
                continue;
            // After its first frame one may be left out, as after a change that comes once.
            EXPECT_LE(FramesLeftOut(), moving++ == 0 ? 1 : 0) << "frame " << frame << " of the slide";
        }
        EXPECT_GT(moving, 5);
    });
}

TEST(FramePace, AFadeShowsInEveryOtherFrameAtLeast)
{
    test::Play([](test::Player& player) {
        player.Wait(20);
        // The slash between production and demand cross-fades with an arrow every few seconds.
        const auto alphas = [] {
            return std::pair(varlist::char_slash0.GetColor().a, varlist::char_slash1.GetColor().a);
        };
        int fading = 0;
        int halved = 0;
        for (int frame = 0; frame < 12 * 60; ++frame) {
            const auto before = alphas();
            player.Frames(1);
            if (alphas() == before)
                continue;
            ++fading;
            const int leftOut = FramesLeftOut();
            EXPECT_LE(leftOut, 1) << "frame " << frame;
            halved += leftOut;
        }
        EXPECT_GT(fading, 40) << "two cross-fades";
        EXPECT_GT(halved, fading / 3);
    });
}

} // namespace
