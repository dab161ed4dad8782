// Which frames the game lets the window leave out while the player leaves it alone.
#include "app/app.h"
#include "driver/device.h"
#include "platform/audio.h"
#include "platform/clocks.h"
#include "platform/host.h"
#include "platform/scene/scene.h"
#include "ui/effects/ticking.h"
#include "ui/objects/top_panel_frame_objects.h"
#include "ui/sound.h"

#include <cstdlib>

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

TEST(FramePace, MusicLeavesTheIdleFramesOutToo)
{
    // A device that plays into nothing, in time, as a sound card would.
    setenv("ALSOFT_DRIVERS", "null", 1);
    test::Play([](test::Player& player) {
        player.Wait(20);
        audio::EnableOutput();
        theGame::Sound(varlist::soundBackgroundTheme1);
        player.Frames(1);
        int leftOut = 0;
        for (int frame = 0; frame < 120; ++frame) {
            player.Frames(1);
            leftOut += FramesLeftOut();
        }
        // Its stream holds over a second and is fed in every frame that runs, at least 15 a second.
        EXPECT_TRUE(varlist::soundBackgroundTheme1.IsPlaying());
        EXPECT_GT(leftOut, 20);
        audio::CloseOutput();
    });
}

TEST(FramePace, AFadeShowsInTheFramesOfTheSteps)
{
    test::Play([](test::Player& player) {
        player.Wait(20);
        // The slash between production and demand cross-fades with an arrow every few seconds, while the ring steps
        // in every third frame and the cranks in every fourth. Twelve seconds as the window runs them: each frame
        // leaves out those that the game lets it.
        const auto alphas = [] {
            return std::pair(varlist::char_slash0.GetColor().a, varlist::char_slash1.GetColor().a);
        };
        int frames = 0;
        int fading = 0;
        int fadingAlone = 0;
        for (double length = FRAME, time = 0; time < 12; time += length, ++frames) {
            const auto before = alphas();
            const std::uint64_t steps = ui::StepChanges();
            clocks::Advance(length);
            app::RunFrame(length);
            length = FRAME * (1 + FramesLeftOut());
            if (alphas() == before)
                continue;
            ++fading;
            fadingAlone += ui::StepChanges() == steps ? 1 : 0;
        }
        EXPECT_GT(fading, 25) << "two cross-fades, at 15 steps a second at least";
        EXPECT_EQ(fadingAlone, 0) << "frames of the fade alone";
        EXPECT_LT(frames, 12 * 21) << "about the ring's 20 frames a second";
    });
}

} // namespace
