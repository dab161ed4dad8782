// The window's picture, frame by frame, against a fresh drawing of the same scene (driver/picture_check.h).
#include "driver/device.h"
#include "driver/shared.h"
#include "platform/files.h"
#include "platform/scene_fixture.h"
#include "stress/chance.h"
#include "stress/random_player.h"
#include "stress/settings.h"
#include "support/boards.h"

#include <fmt/core.h>

#include <unistd.h>

namespace {

using Pace = render::Renderer::Pace;

struct Window {
    host::PixelSize size;
    Pace pace;
};

std::string NameOf(const Window& window)
{
    return fmt::format("{}x{}_{}", window.size.width, window.size.height,
                       window.pace == Pace::Smooth ? "smooth" : "exact");
}

/// The default window on a display of 768 pixels, where a page's panel that fades lies over most of the screen, and
/// a tall phone's screen, where the atlas and the full board need the most rasters.
constexpr host::PixelSize SMALL{389, 691};
constexpr host::PixelSize TALL{1080, 1920};
constexpr std::array WINDOWS{
    Window{SMALL, Pace::Smooth},
    Window{SMALL, Pace::Exact},
    Window{TALL, Pace::Smooth},
    Window{TALL, Pace::Exact},
};

/// The smallest and the largest window, whose rooms for soft edges are the narrowest and the widest.
constexpr host::PixelSize SMALLEST{180, 320};
constexpr host::PixelSize LARGEST{1440, 2560};

/// The sizes of windows between those, for the long run, and the smallest and the largest last.
constexpr std::array SIZES{SMALL,
                           host::PixelSize{437, 777},
                           host::PixelSize{500, 889},
                           host::PixelSize{540, 960},
                           host::PixelSize{972, 1728},
                           TALL,
                           SMALLEST,
                           LARGEST};

/// The tutorial up to where the first building is placed: the palette, the build page and its pulsing capacitor,
/// the notices.
std::string TutorialOpening()
{
    const std::string script = files::ReadAll(TESTS_FOLDER "/play/tutorial.play");
    return script.substr(0, script.find("# Only the marked cell"));
}

/// The atlas opened from a new game, zoomed with the wheel, a country chosen and the page closed again.
constexpr std::string_view ATLAS = R"(
wait 7
tap upPanel/partDown/button_off
wait 2
tap pageHelp/Panel/NodeHelp/Node/Content_buttons/button_8
wait 3
move @10,120
wheel 4
wait 2
tap @10,120
wait 2
back
wait 1
)";

/// The full board under the build page and a drawer.
constexpr std::string_view FULL_BOARD = R"(
wait 6
board full
wait 3
tap pageAdd_openbutton
wait 2
tap pageAdd/Panel/Panel/Node/add5
wait 3
back
wait 1
tap upPanel/button_notify
wait 2
tap upPanel/button_notify
wait 1
)";

struct Scene {
    std::string_view name;
    std::string (*script)();
};

constexpr std::array SCENES{
    Scene{"TutorialOpening", TutorialOpening},
    Scene{"Atlas", [] { return std::string(ATLAS); }},
    Scene{"FullBoard", [] { return std::string(FULL_BOARD); }},
};

/// How far a run's figures may go. A renderer that keeps painting late hides each late place within the quarter
/// second that the check allows, but stays unsettled: then most frames differ, for longer, and the window leaves out
/// hardly any. The bounds lie a few times beyond what these runs show on a sound renderer; the longest difference,
/// which the quarter second caps anyway, at most twice.
struct Bounds {
    double differingShare;    ///< of the frames drawn, at most
    double longestDifference; ///< seconds, at most
    double leftOutShare;      ///< of all frames, at least
};

/// The scripts at each size and pace: up to 14% of the frames differ, for up to 0.07 s, and 25% to 36% are left out.
constexpr Bounds SCRIPTED{0.35, 0.15, 0.12};
/// Random play: up to 18% of the frames differ in a short run, where the opening's zoom weighs most, and 5% in one
/// of 3,200 actions, for up to 0.13 s; 7% to 12% are left out. The short run's share lies nearest its bound.
constexpr Bounds RANDOM_PLAY{0.30, 0.20, 0.03};

void ExpectWithin(const test::PictureFigures& figures, const Bounds& bounds)
{
    const int frames = figures.framesDrawn + figures.framesLeftOut;
    EXPECT_LE(figures.framesDiffering, bounds.differingShare * figures.framesDrawn) << figures.Summary();
    EXPECT_LE(figures.longestDifference, bounds.longestDifference) << figures.Summary();
    EXPECT_GE(figures.framesLeftOut, bounds.leftOutShare * frames) << figures.Summary();
}

test::Options Checked(test::Options options, host::PixelSize size, Pace pace)
{
    options.checkedPicture = size;
    options.smoothPace = pace == Pace::Smooth;
    if (const char* folder = std::getenv("PICTURES_TO"))
        options.picturesTo = folder;
    return options;
}

class Pictures : public testing::TestWithParam<std::tuple<Scene, Window>> {};

TEST_P(Pictures, AreTheScene)
{
    const auto& [scene, window] = GetParam();
    const std::string script = scene.script();
    test::Device device;
    device.options = Checked(device.options, window.size, window.pace);
    device.Run([&](test::Player& player) {
        player.Do(script);
        const test::PictureFigures& figures = player.PictureChecked()->Figures();
        fmt::print("{}\n", figures.Summary());
        ExpectWithin(figures, SCRIPTED);
    });
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Scene, Window>>& info)
{
    return fmt::format("{}_{}", std::get<Scene>(info.param).name, NameOf(std::get<Window>(info.param)));
}

INSTANTIATE_TEST_SUITE_P(Scripts, Pictures, testing::Combine(testing::ValuesIn(SCENES), testing::ValuesIn(WINDOWS)),
                         CaseName);
/// The largest window, whose soft edges are the longest: those of the atlas's zoom and of the full board.
INSTANTIATE_TEST_SUITE_P(Largest, Pictures,
                         testing::Combine(testing::Values(SCENES[1], SCENES[2]),
                                          testing::Values(Window{LARGEST, Pace::Smooth})),
                         CaseName);

/// Random play from a new game or the full board, at each size and pace in turn, a game for each seed.
TEST(RandomPlay, KeepsThePictureTheScene)
{
    constexpr int ACTIONS_PER_GAME = 400;
    const test::Shared<int> actions;
    const test::Shared<test::PictureFigures> seen;
    const int wanted = stress::Rounds(40);
    for (int seed = stress::FirstSeed(); *actions < wanted && !HasFailure(); ++seed) {
        const auto index = static_cast<std::size_t>(seed);
        const Window window{SIZES[index % SIZES.size()], (index / SIZES.size()) % 2 == 0 ? Pace::Smooth : Pace::Exact};
        SCOPED_TRACE(fmt::format("STRESS_SEED={} at {}", seed, NameOf(window)));
        stress::Chance chance(seed);
        test::Device device;
        device.options = Checked(device.options, window.size, window.pace);
        device.options.seed = seed;
        const int lastAction = std::min(wanted, *actions + ACTIONS_PER_GAME);
        device.Run([&](test::Player& player) {
            player.Wait(5);
            if (chance.OneIn(2))
                test::BuildFullBoard();
            stress::RandomPlayer hands(player, chance.Below(INT_MAX), stress::Setting("STRESS_TRACE", 0) != 0);
            while (*actions < lastAction && player.Running()) {
                alarm(stress::HANG_SECONDS);
                *actions += hands.Move();
            }
            seen->Add(player.PictureChecked()->Figures());
        });
    }
    fmt::print("{} actions; {}\n", *actions, seen->Summary());
    if (!HasFailure())
        ExpectWithin(*seen, RANDOM_PLAY);
}

/// The room for soft edges against a stale glyph: a count that changed while the picture kept its old digit, in a
/// colour so faint that it differs from the ground by less than the soft edges may.
class PictureRoom : public SceneFixture {};

TEST_F(PictureRoom, AStaleGlyphOfASmallWindowIsMoreThanSoftEdges)
{
    struct Case {
        host::PixelSize size;
        const char* font;
    };
    // Two of the usual sizes of the game's text, at the smallest window and at one a half larger.
    for (const Case& stale : {Case{SMALLEST, "30"}, Case{{270, 480}, "24"}}) {
        SCOPED_TRACE(fmt::format("{}x{}, font {}", stale.size.width, stale.size.height, stale.font));
        Load(fmt::format(R"(<image color="#202020"/><text name="count" color="#303030" font="{}">1</text>)",
                         stale.font));
        render::Renderer kept(stale.size, render::Renderer::Pace::Exact);
        kept.Draw();
        At("count").SetText("6");
        render::Renderer fresh(stale.size, render::Renderer::Pace::Exact);
        fresh.Draw();
        const test::PictureDifference difference = test::Compare(kept, fresh);
        // Less than a room of 32 pixels by 16 levels, whatever the size, would let pass.
        EXPECT_LT(difference.pixels, 32);
        EXPECT_LE(difference.levels, test::PictureCheck::SOFT_EDGE_LEVELS);
        EXPECT_FALSE(test::PictureCheck::OnlySoftEdges(stale.size, difference))
            << difference.pixels << " pixels by " << difference.levels << " levels";
        scene::Clear();
    }
}

} // namespace
