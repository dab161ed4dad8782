/*
 * Plays the visual effects and sounds of an opened game and checks what they leave behind on scene
 * objects and sound counters. A board or marquee test makes its own sprite or label, starts an
 * effect script on it, lets the player advance the clock, then reads scale, rotation or position.
 * The indicator tests watch objects that the game already has, and the sound tests call Sound
 * directly. The expected values depend on exact step sizes and step times, so a change to an
 * effect's timing shows up here.
 */
#include "app/app.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "help/console/console.h"
#include "help/page/settings.h"
#include "platform/clocks.h"
#include "platform/scene/widgets.h"
#include "shell_test.h"
#include "ui/effects/board_effects.h"
#include "ui/effects/indicators.h"
#include "ui/effects/marquee.h"
#include "ui/objects/board_objects.h"
#include "ui/objects/screen_objects.h"
#include "ui/objects/top_panel_frame_objects.h"
#include "ui/sound.h"

#include <algorithm>
#include <cmath>
#include <set>

using namespace theGame;
using namespace varlist;

TEST(BoardEffects, ABuildingGrowsToExactlyItsScaleAndShrinksAway)
{
    test::PlayOpenGame([](test::Player& player) {
        const scene::Object sprite = emptyCellField.Clone(cellsList);
        createCellScript::StartScript(sprite);
        player.Wait(0.1);
        // The sprite must still be short of its full size here, or the restart below would prove
        // nothing.
        EXPECT_LT(sprite.Scale().x, 2);
        createCellScript::StartScript(sprite); // must not take the half-grown scale for the goal
        player.Wait(0.3);
        EXPECT_EQ(sprite.Scale(), emptyCellField.Scale());

        createCellScript::DeleteElement(sprite);
        player.Wait(0.3);
        // The handle turns false once its object is gone, so the shrinking has to end in
        // destruction and not merely in a tiny scale.
        EXPECT_FALSE(sprite);
    });
}

TEST(BoardEffects, ASpriteDestroyedHalfGrownDoesNotCountAsBusy)
{
    test::PlayOpenGame([](test::Player& player) {
        const scene::Object sprite = emptyCellField.Clone(cellsList);
        createCellScript::StartScript(sprite);
        player.Wait(0.05);
        EXPECT_TRUE(createCellScript::IsAnyScriptActiveInScene());
        // Destroying the sprite directly goes round DeleteElement, so the growing script has to
        // notice by itself that its sprite is gone.
        sprite.Destroy();
        player.Wait(0.05);
        EXPECT_FALSE(createCellScript::IsAnyScriptActiveInScene());
    });
}

TEST(BoardEffects, AForestSwaysWithinBoundsAndCanBeFelled)
{
    test::PlayOpenGame([](test::Player& player) {
        const scene::Object forest = emptyCellField.Clone(cellsList);
        forestScript::Attach(forest);
        float furthest = 0;
        for (int frame = 0; frame < 250; ++frame) {
            player.Wait(0.02);
            // Rotation reads from 0 up to 360, so a lean of 6 degrees the other way reads as 354;
            // the smaller of 354 and 360 - 354 gives 6 again. Asking for exactly 6 proves both
            // that the bound is reached within five seconds and that it is not passed.
            furthest = std::max(furthest, std::min(forest.Rotation(), 360 - forest.Rotation()));
        }
        EXPECT_EQ(furthest, 6);
        forestScript::DeleteElement(forest);
        player.Wait(0.4);
        EXPECT_FALSE(forest);
    });
}

TEST(BoardEffects, ACrankTurnsByItsOwnAngleInEveryFourthFrame)
{
    test::PlayOpenGame([](test::Player& player) {
        const scene::Object sprite = emptyCellField.Clone(cellsList);
        Cell(3, 3) = {.c_type = CELL_TYPE_MANUAL, .c_systemmark = 20}; // two degrees a step
        manual_generator::Attach(sprite, 3, 3);
        player.Frames(8);
        std::vector<int> frames;
        std::set<int> tenthsTurned;
        while (Cell(3, 3).c_systemmark > 1) { // the game lowers the level each second as the crank runs down
            const float before = sprite.Rotation();
            player.Frames(1);
            if (sprite.Rotation() == before)
                continue;
            frames.push_back(static_cast<int>(clocks::FrameCount()));
            // The remainder takes care of the wrap at 360: a turn from 1 to 359 gives 1 - 359 =
            // -358, which becomes 2 degrees and is stored as 20 tenths.
            tenthsTurned.insert(static_cast<int>(std::lround(std::remainder(before - sprite.Rotation(), 360) * 10)));
        }
        // Each step turns it by a tenth of a degree for each level it held, the slowest too.
        EXPECT_EQ(tenthsTurned, (std::set{4, 8, 12, 16, 20}));
        // Without enough recorded steps the loop below would have little or nothing to compare.
        ASSERT_GE(frames.size(), 20u);
        for (std::size_t i = 1; i < frames.size(); ++i)
            EXPECT_EQ((frames[i] - frames[i - 1]) % 4, 0) << "step " << i;
    });
}

TEST(Indicators, TheSaveIconStartsOverWhenShownAgainAndThenHides)
{
    test::PlayOpenGame([](test::Player& player) {
        diskNodeScript::Restart();
        player.Wait(2.5);
        EXPECT_EQ(*diskNode.Image().fillAmount, 1);
        // Restarting while the icon is still held full must empty it at once, before another frame
        // runs.
        diskNodeScript::Restart();
        EXPECT_EQ(*diskNode.Image().fillAmount, 0);
        player.WaitUntil([] { return *diskNode.Image().fillAmount == 1; }, 2);
        // Held full, then emptied in nineteen steps: the one from a twentieth goes straight to nothing.
        int emptyingSteps = 0;
        // Counts the changes of the fill while the icon is active. The final change also hides the
        // icon, which ends the loop before it is counted, hence the one added below.
        for (float last = 1; diskNode.Active(); player.Frames(1)) {
            const float fill = *diskNode.Image().fillAmount;
            emptyingSteps += fill != last;
            last = fill;
            EXPECT_NE(fill, 1.0f / 20);
        }
        EXPECT_EQ(*diskNode.Image().fillAmount, 0); // the last step, in which it hides
        EXPECT_EQ(emptyingSteps + 1, 19);
    });
}

TEST(Indicators, TheTopPanelOutlineFillsAroundAndBrightensAtEverySecondStep)
{
    test::PlayOpenGame([](test::Player& player) {
        const auto fill = [] { return *button_offOutline.Image().fillAmount; };
        const auto alpha = [] { return button_offOutline.Image().color->a; };
        int fillSteps = 0;
        int alphaSteps = 0;
        float brightest = 0;
        for (int frame = 0; frame < 150; ++frame) { // 2.5 s: once around
            const float fillBefore = fill();
            const float alphaBefore = alpha();
            player.Wait(1.0 / 60);
            if (fill() != fillBefore) {
                ++fillSteps;
                // The fill runs 0, 0.02 and so on to 0.98 and then returns to 0, which makes fifty
                // steps for one round. Above 0.97 the next value must therefore be 0 and not 1.
                EXPECT_NEAR(fill(), fillBefore > 0.97f ? 0 : fillBefore + 0.02f, 1e-4f);
            }
            alphaSteps += alpha() != alphaBefore;
            // The brightness may change only in a frame in which the fill moves too.
            EXPECT_FALSE(alpha() != alphaBefore && fill() == fillBefore) << "at frame " << frame;
            brightest = std::max(brightest, alpha());
        }
        // The round may begin in the middle of a step, so one step more or less is allowed.
        EXPECT_NEAR(fillSteps, 50, 1);
        EXPECT_NEAR(alphaSteps, 25, 1);
        EXPECT_NEAR(brightest, 0.8f, 0.04f);
    });
}

TEST(Marquee, ScrollsOnlyALabelThatIsTooLong)
{
    test::PlayOpenGame([](test::Player& player) {
        const scene::Object label = scene::Create("label", test::Lookup("/Canvas"));
        label.SetWidth(160);
        animatedText::StartScript(label, 100);
        EXPECT_EQ(label.Position().x, 30);
        player.Wait(2);
        // From 30 to -33 is 63, or 21 steps of 3.
        EXPECT_EQ(label.Position().x, -33);
        player.Wait(1);
        EXPECT_EQ(label.Position().x, 30);

        // The label is 160 wide and fits into 200, so it rests at 0 instead of scrolling.
        animatedText::StartScript(label, 200);
        player.Wait(2);
        EXPECT_EQ(label.Position().x, 0);

        // A display twice as fast takes as long: the first step of 3 comes after 27 sixtieths of a second.
        animatedText::StartScript(label, 100);
        // Runs one frame of half the usual length; the clock is moved by the same time that the
        // frame is told. 54 such frames make 27 sixtieths, so the label still rests after 53 and
        // moves in the next.
        const auto frame = [] {
            clocks::Advance(1.0 / 120);
            app::RunFrame(1.0 / 120);
        };
        for (int i = 0; i < 53; ++i)
            frame();
        EXPECT_EQ(label.Position().x, 30);
        frame();
        EXPECT_EQ(label.Position().x, 27);
    });
}

TEST(Sound, SelectSoundsCutEachOtherOffAndMutingNests)
{
    test::PlayOpenGame([](test::Player&) {
        Sound(soundSelect2);
        Sound(soundSelect1);
        EXPECT_FALSE(soundSelect2.IsPlaying());

        const int played = soundBomb.PlayCount();
        {
            const ui::MutedSounds outer;
            {
                // The end of this inner scope must not bring the sounds back while the outer one
                // still lives. Of the three bomb sounds only the one between the outer scope and
                // soundOff counts.
                const ui::MutedSounds inner;
            }
            Sound(soundBomb);
        }
        Sound(soundBomb);
        soundOff = true;
        Sound(soundBomb);
        EXPECT_EQ(soundBomb.PlayCount(), played + 1);
    });
}

TEST(Sound, ARunOfCollectsClimbsUntilWinterComes)
{
    test::PlayOpenGame([](test::Player& player) {
        for (int collect = 0; collect < 171; ++collect)
            Sound(soundCollect);
        EXPECT_EQ(soundCollect.Pitch(), 3);
        EXPECT_FALSE(winterActive);
        Sound(soundCollect);
        EXPECT_TRUE(winterActive);

        // Goes on collecting while winter is active. After the wait the pitch must start again
        // from 1 instead of continuing from 3.
        for (int collect = 0; collect < 30; ++collect)
            Sound(soundCollect);
        player.Wait(3.5);
        EXPECT_EQ(bottomRect.SizeDelta().y, 0);
        Sound(soundCollect);
        EXPECT_EQ(soundCollect.Pitch(), 1);
    });
}
