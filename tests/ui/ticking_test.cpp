#include "platform/scene_fixture.h"
#include "ui/effects/ticking.h"

#include <cmath>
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

} // namespace
