#include "platform/host.h"
#include "platform/scene/watched.h"
#include "platform/scene_fixture.h"
#include "ui/effects/ticking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

/// Notes the frames it ticked in.
class Tally : public ui::Ticking {
public:
    Tally(float stepSeconds, std::vector<std::uint64_t>& frames) : stepSeconds(stepSeconds), frames(frames) {}

private:
    float TickSeconds() const override { return stepSeconds; }
    void Tick() override { frames.push_back(clocks::FrameCount()); }

    float stepSeconds;
    std::vector<std::uint64_t>& frames;
};

/// Moves its object at every step.
class Mover : public ui::Ticking {
    float TickSeconds() const override { return 0.05f; }
    void Tick() override { Owner().SetX(Owner().Position().x + 1); }
};

using Ticking = SceneFixture;

/// What a step of the game's own changes.
scene::Object stepped;

TEST_F(Ticking, ThoseOfOneStepLengthStepTogetherAtTheirOwnRateWhenEverTheyStarted)
{
    constexpr int FRAMES_PER_SECOND = 60;
    for (const float step : {0.0625f, 0.05f, 0.02f}) {
        for (int later = 1; later <= 4; ++later) {
            Load(R"(<node name="first"/><node name="second"/><node name="other"/>)");
            std::vector<std::uint64_t> first;
            std::vector<std::uint64_t> second;
            std::vector<std::uint64_t> other;
            At("first").Add<Tally>(step, first);
            At("other").Add<Tally>(step * 3, other); // another length keeps its own pace
            Frames(later);
            const std::uint64_t started = clocks::FrameCount() + 1;
            At("second").Add<Tally>(step, second);
            Frames(2 * FRAMES_PER_SECOND);

            SCOPED_TRACE(testing::Message() << "step " << step << ", started " << later << " frames later");
            ASSERT_FALSE(second.empty());
            // Never later than one step after the first frame; the frames are not a whole number of steps long.
            EXPECT_LE(second.front() - started, static_cast<std::uint64_t>(std::ceil(step * FRAMES_PER_SECOND)));
            EXPECT_NEAR(static_cast<float>(second.size()), 2 / step, 1);
            EXPECT_NEAR(static_cast<float>(other.size()), (2 + static_cast<float>(later) / 60) / (step * 3), 1);
            std::erase_if(first, [&](std::uint64_t frame) { return frame < started; });
            EXPECT_EQ(first, second);
            scene::Clear();
        }
    }
}

TEST_F(Ticking, TellTheFrameOfTheNextStepsOfThoseThatRan)
{
    constexpr float FRAME = 1.f / 60;
    Load(R"(<node name="slow"/><node name="fast"/>)");
    std::vector<std::uint64_t> steps;
    At("slow").Add<Tally>(1.f / 15, steps);
    Frames(7);
    // Alone, exactly the frame of its next step.
    for (int frame = 0; frame < 60; ++frame) {
        const int due = static_cast<int>(std::lround(ui::NextStepsIn(FRAME) / FRAME));
        ASSERT_GE(due, 1);
        const std::size_t before = steps.size();
        Frames(due - 1);
        EXPECT_EQ(steps.size(), before) << "a step came before it was due, at frame " << frame;
        Frames();
        EXPECT_EQ(steps.size(), before + 1) << "no step came when due, at frame " << frame;
    }
    // With another length, the later of two neighbouring frames: every step comes in it or the one before.
    At("fast").Add<Tally>(0.05f, steps);
    Frames(5);
    for (int frame = 0; frame < 60; ++frame) {
        const int due = static_cast<int>(std::lround(ui::NextStepsIn(FRAME) / FRAME));
        ASSERT_GE(due, 1);
        const std::size_t before = steps.size();
        Frames(std::max(0, due - 2));
        EXPECT_EQ(steps.size(), before) << "a step came two frames early, at frame " << frame;
        Frames(due - std::max(0, due - 2));
        EXPECT_GT(steps.size(), before) << "no step came when due, at frame " << frame;
    }
    At("slow").SetActive(false);
    At("fast").SetActive(false);
    Frames();
    EXPECT_EQ(ui::NextStepsIn(FRAME), std::numeric_limits<float>::infinity());
}

TEST_F(Ticking, StepsOfTwoLengthsThatComeDueInNeighbouringFramesShareOne)
{
    constexpr double FRAME = 1.0 / 60;
    struct Run {
        int frames = 0;
        std::vector<std::uint64_t> slow;
        std::vector<std::uint64_t> fast;
        /// The frames in which either stepped.
        std::size_t Stepping() const
        {
            std::vector<std::uint64_t> all = slow;
            all.insert(all.end(), fast.begin(), fast.end());
            std::ranges::sort(all);
            return static_cast<std::size_t>(std::ranges::unique(all).begin() - all.begin());
        }
    };
    // Ten seconds of every frame, or as the window runs them: each frame ends with leaving out those that the steps
    // allow.
    const auto run = [&](bool leavingOut) {
        Load(R"(<node name="slow"/><node name="fast"/>)");
        Run ran;
        At("slow").Add<Tally>(1.f / 15, ran.slow);
        At("fast").Add<Tally>(0.05f, ran.fast);
        for (double length = FRAME, time = 0; time < 10; time += length, ++ran.frames) {
            clocks::BeginFrame(length);
            scene::Update();
            const float next = ui::NextStepsIn(static_cast<float>(FRAME));
            length = FRAME * (1 + (leavingOut ? host::FramesToLeaveOut(next - FRAME, FRAME) : 0));
        }
        scene::Clear();
        return ran;
    };
    const Run every = run(false);
    const Run leavingOut = run(true);
    // As many steps, never two of one length in a frame, that is never a step late by a step's length...
    for (const Run* ran : {&every, &leavingOut}) {
        EXPECT_NEAR(static_cast<double>(ran->slow.size()), 150, 1);
        EXPECT_NEAR(static_cast<double>(ran->fast.size()), 200, 1);
        for (const std::vector<std::uint64_t>* steps : {&ran->slow, &ran->fast})
            EXPECT_EQ(std::ranges::adjacent_find(*steps), steps->end());
    }
    // ...in fewer frames, each of which but the first shows a step: apart they step in 30 frames a second, every
    // fourth and every third; shown together where they come in neighbouring frames, in 20.
    EXPECT_NEAR(static_cast<double>(every.Stepping()), 300, 2);
    EXPECT_NEAR(leavingOut.frames, 200, 2);
    EXPECT_EQ(leavingOut.Stepping(), static_cast<std::size_t>(leavingOut.frames - 1));
}

TEST_F(Ticking, CountTheChangesThatTheirStepsMake)
{
    Load(R"(<node name="moving"/><image name="still"/>)");
    At("moving").Add<Mover>();
    Frames();
    const std::uint64_t changes = ui::StepChanges();
    const std::uint64_t revision = scene::revision;
    At("still").SetX(5); // not a step's
    Frames(30);          // half a second: ten steps
    EXPECT_EQ(ui::StepChanges() - changes, 10u);
    EXPECT_EQ(scene::revision - revision, 11u);

    // A step of the game's own counts among them, and one that sets a colour among the colours too.
    stepped = At("still");
    const std::uint64_t colours = ui::StepColourChanges();
    EXPECT_TRUE(ui::RunAsStep([] { stepped.SetColor({1, 0, 0, 1}); }));
    EXPECT_FALSE(ui::RunAsStep([] { stepped.SetColor({1, 0, 0, 1}); })) << "the same colour changes nothing";
    EXPECT_TRUE(ui::RunAsStep([] { stepped.SetX(6); }));
    EXPECT_EQ(ui::StepChanges() - changes, 12u);
    EXPECT_EQ(ui::StepColourChanges() - colours, 1u);
}

TEST_F(Ticking, TellTheFrameOfAStepOfTheGameThatComesDue)
{
    constexpr float FRAME = 1.f / 60;
    Load(R"(<node name="fast"/>)");
    Frames();
    ui::NoteStepDue(0.1f);
    EXPECT_FLOAT_EQ(ui::NextStepsIn(FRAME), 6 * FRAME);
    Frames();
    EXPECT_EQ(ui::NextStepsIn(FRAME), std::numeric_limits<float>::infinity()) << "noted for one frame only";
    // Beside a behaviour that steps in every third frame, in the later of two neighbouring frames.
    std::vector<std::uint64_t> steps;
    At("fast").Add<Tally>(0.05f, steps);
    for (int frame = 0; frame < 3 && ui::NextStepsIn(FRAME) != 3 * FRAME; ++frame)
        Frames();
    ASSERT_FLOAT_EQ(ui::NextStepsIn(FRAME), 3 * FRAME);
    ui::NoteStepDue(1.5f * FRAME);
    EXPECT_FLOAT_EQ(ui::NextStepsIn(FRAME), 3 * FRAME);
    ui::NoteStepDue(0.5f * FRAME);
    EXPECT_FLOAT_EQ(ui::NextStepsIn(FRAME), FRAME);
}

TEST(FramesToLeaveOut, UpToTheFrameOfTheNextStepAndAtMostThree)
{
    constexpr double FRAME = 1.0 / 60;
    const struct {
        double dueAfterNext; ///< in frames
        int leftOut;
    } cases[] = {
        {-1, 0},              // asked for the next frame
        {0, 0},               // due as it begins
        {0.5, 1},             // due within it: the frame after it is the first to begin after that
        {1, 1},   {1.005, 1}, // a hair after a frame begins is the rounding of the times
        {1.2, 2}, {2.5, 3},   {10, 3},
    };
    for (const auto& [due, leftOut] : cases)
        EXPECT_EQ(host::FramesToLeaveOut(due * FRAME, FRAME), leftOut) << due << " frames";
    EXPECT_EQ(host::FramesToLeaveOut(std::numeric_limits<double>::infinity(), FRAME), 3);
}

} // namespace
