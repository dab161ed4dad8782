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

TEST_F(Ticking, TellWhenTheNextStepOfThoseThatRanComesDue)
{
    Load(R"(<node name="slow"/><node name="fast"/>)");
    std::vector<std::uint64_t> steps;
    At("slow").Add<Tally>(0.0625f, steps);
    At("fast").Add<Tally>(0.05f, steps);
    Frames(7);
    for (int frame = 0; frame < 120; ++frame) {
        const float in = ui::NextStepsIn(0);
        ASSERT_GT(in, 0);
        ASSERT_LE(in, 0.05f);
        const std::size_t before = steps.size();
        const auto due = static_cast<int>(std::ceil(in * 60 - 1e-3f));
        Frames(due - 1);
        EXPECT_EQ(steps.size(), before) << "a step came before it was due, at frame " << frame;
        Frames();
        EXPECT_GT(steps.size(), before) << "no step came when due, at frame " << frame;
    }
    At("slow").SetActive(false);
    At("fast").SetActive(false);
    Frames();
    EXPECT_EQ(ui::NextStepsIn(1), std::numeric_limits<float>::infinity());
}

TEST_F(Ticking, StepsOfTwoLengthsThatComeDueInNeighbouringFramesShareOne)
{
    constexpr double FRAME = 1.0 / 60;
    struct Run {
        int frames = 0;
        std::vector<std::uint64_t> slow;
        std::vector<std::uint64_t> fast;
    };
    // Ten seconds as the window runs them: each frame ends with leaving out those that the steps allow.
    const auto run = [&](float together) {
        Load(R"(<node name="slow"/><node name="fast"/>)");
        Run ran;
        At("slow").Add<Tally>(0.0625f, ran.slow);
        At("fast").Add<Tally>(0.05f, ran.fast);
        for (double length = FRAME, time = 0; time < 10; time += length, ++ran.frames) {
            clocks::BeginFrame(length);
            scene::Update();
            length = FRAME * (1 + host::FramesToLeaveOut(ui::NextStepsIn(together) - FRAME, FRAME));
        }
        scene::Clear();
        return ran;
    };
    const Run apart = run(0);
    const Run together = run(static_cast<float>(FRAME));
    // As many steps, never two of one length in a frame, that is never a step late by a step's length...
    for (const Run* ran : {&apart, &together}) {
        EXPECT_NEAR(static_cast<double>(ran->slow.size()), 160, 1);
        EXPECT_NEAR(static_cast<double>(ran->fast.size()), 200, 1);
        for (const std::vector<std::uint64_t>* steps : {&ran->slow, &ran->fast})
            EXPECT_EQ(std::ranges::adjacent_find(*steps), steps->end());
    }
    // ...in a quarter fewer frames: steps apart need about 32 a second.
    EXPECT_NEAR(apart.frames, 320, 20);
    EXPECT_LT(together.frames, apart.frames * 4 / 5);
}

TEST_F(Ticking, CountTheChangesThatTheirStepsMake)
{
    Load(R"(<node name="moving"/><node name="still"/>)");
    At("moving").Add<Mover>();
    Frames();
    const std::uint64_t changes = ui::StepChanges();
    const std::uint64_t revision = scene::revision;
    At("still").SetX(5); // not a step's
    Frames(30);          // half a second: ten steps
    EXPECT_EQ(ui::StepChanges() - changes, 10u);
    EXPECT_EQ(scene::revision - revision, 11u);
}

TEST(FramesToLeaveOut, UpToTheFrameOfTheNextStepAndAtMostThree)
{
    constexpr double FRAME = 1.0 / 60;
    const struct {
        double dueAfterNext; ///< in frames
        int leftOut;
    } cases[] = {
        {-1, 0},  // asked for the next frame
        {0, 0},   // due in it
        {0.5, 1}, // due within the frame after it
        {0.8, 1}, // the frame after it would begin a little early
        {1, 1},   {1.2, 1}, {1.8, 2}, {2.5, 3}, {10, 3},
    };
    for (const auto& [due, leftOut] : cases)
        EXPECT_EQ(host::FramesToLeaveOut(due * FRAME, FRAME), leftOut) << due << " frames";
    EXPECT_EQ(host::FramesToLeaveOut(std::numeric_limits<double>::infinity(), FRAME), 3);
}

} // namespace
