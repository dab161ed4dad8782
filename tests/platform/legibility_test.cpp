#include "driver/screen.h"
#include "platform/scene_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class Legibility : public SceneFixture {};

TEST_F(Legibility, FindsTextsTooFaintForWhatIsDrawnBehindThem)
{
    const struct {
        const char* scene;
        std::vector<std::string> faults;
    } cases[] = {
        // White on a blue that is a little too light: the figure is the ratio of the two colours, 4.375, cut to a
        // tenth.
        {R"(<image color="#2470d8"/><text name="t" font="40" color="#f1f5fa" w="400" h="80">Almost</text>)",
         {"contrast 4.3\t/Canvas/t\tAlmost"}},
        // A plate at half alpha lets the light ground through.
        {R"(<image color="#eeeeee"/><image color="#0000004d" w="500" h="200"/>
            <text name="t" font="40" color="#ffffff" w="400" h="80">Plate</text>)",
         {"contrast 2.4\t/Canvas/t\tPlate"}},
        // A fade of the whole page fades the letters into their ground.
        {R"(<image color="#18212e"/><node name="page" alpha="0.3">
              <text name="t" font="40" color="#ffffff" w="400" h="80">Faded</text></node>)",
         {"contrast 2.6\t/Canvas/page/t\tFaded"}},
        // One faint word among white ones is found by its own colour.
        {R"(<image color="#3a4a6a"/>
            <text name="t" font="40" color="#ffffff" w="700" h="80"><![CDATA[Plenty of white, <color=red>red</color>]]></text>)",
         {"contrast 3.2\t/Canvas/t\tPlenty of white, red"}},
        // A wide outline is what letters over a light picture stand on; a hairline is not.
        {R"(<image color="#eeeeee"/>
            <text name="t" font="40" color="#ffffff" outline="4" outline-color="#000000" outline-on="true" w="400" h="80">Outlined</text>)",
         {}},
        {R"(<image color="#eeeeee"/>
            <text name="t" font="40" color="#ffffff" outline="1" outline-color="#000000" outline-on="true" w="400" h="80">Hairline</text>)",
         {"contrast 1.1\t/Canvas/t\tHairline"}},
        {R"(<image color="#18212e"/><text name="t" font="40" color="#a9b7ca" w="400" h="80">Muted</text>)", {}},
        // A count greyed out while it holds nothing is judged as if it were not, and so only by its ground.
        {R"(<image color="#18212e"/><text name="t" tag="greyed" font="40" color="#ffffff33" w="400" h="80">0</text>)",
         {}},
        {R"(<image color="#c8d0dc"/><text name="t" tag="greyed" font="40" color="#ffffff33" w="400" h="80">0</text>)",
         {"contrast 1.5\t/Canvas/t\t0"}},
        {R"(<image color="#18212e"/><text name="t" font="40" color="#ffffff33" w="400" h="80">0</text>)",
         {"contrast 1.9\t/Canvas/t\t0"}},
        // A control that would refuse recedes on purpose.
        {R"(<image color="#18212e"/><button name="b" color="#1b54ad" interactable="false" w="400" h="80">
              <text name="t" font="40" color="#ffffff">Refused</text></button>)",
         {}},
    };
    for (const auto& [scene, faults] : cases) {
        Load(scene);
        EXPECT_EQ(test::LegibilityFaults(), faults) << scene;
        scene::Clear();
    }
}

TEST_F(Legibility, FindsATextThatALaterObjectHides)
{
    Load(R"(<image color="#18212e"/>
            <node name="page"><text name="t" font="40" w="400" h="80">Covered text</text>
              <image name="cover" color="#243042" x="140" w="160" h="100"/></node>)");
    EXPECT_THAT(test::LegibilityFaults(), ElementsAre(MatchesRegex("covered [0-9]+%\t/Canvas/page/t\tCovered text")));

    // Through a clear or a faint object the letters show; what hides them wholly takes them out of sight.
    for (const float alpha : {0.f, 0.3f}) {
        At("page/cover").SetColorAlpha(alpha);
        EXPECT_THAT(test::LegibilityFaults(), IsEmpty()) << alpha;
    }
    At("page/cover").SetColor(colors::BLACK);
    At("page/cover").SetSizeDelta({600, 200});
    EXPECT_THAT(test::LegibilityFaults(), IsEmpty());
}

TEST_F(Legibility, AWindowCoversNothingButWhatIsInItCanBeCovered)
{
    Load(
        R"(<image color="#18212e"/><node name="page"><text name="t" font="40" w="400" h="80">Under a window</text></node>
            <image name="notice" color="#243042" y="300" w="160" h="100"/>
            <image name="window" tag="window" color="#243042" x="140" w="160" h="100">
              <text name="t" font="40" w="400" h="80">In the window</text>
              <image name="cover" color="#33435b" x="100" w="100" h="100"/>
            </image>)");
    EXPECT_THAT(test::LegibilityFaults(),
                ElementsAre(MatchesRegex("covered [0-9]+%\t/Canvas/window/t\tIn the window")));

    // Anything else that lies over a page, such as a notice, hides its texts by mistake.
    At("notice").SetY(0);
    EXPECT_THAT(test::LegibilityFaults(),
                ElementsAre(MatchesRegex("covered [0-9]+%\t/Canvas/page/t\tUnder a window"),
                            MatchesRegex("covered [0-9]+%\t/Canvas/window/t\tIn the window")));
}

TEST_F(Legibility, FindsATextThatAMaskCutsButNotOneScrolledPartlyOutOfView)
{
    Load(R"(<image color="#18212e"/>
            <node name="box" y="300" w="160" h="80" mask="true">
              <text name="t" font="40" shrink="false" wrap="false" w="400" h="80">Cut at the edges</text>
            </node>
            <scroll name="list" y="-300" w="400" h="100"><node name="rows" top="0" h="400" pivot="top">
              <text name="t" font="40" top="70" h="60">Half in view</text>
            </node></scroll>)");
    Frames();
    EXPECT_THAT(test::LegibilityFaults(), ElementsAre("cut\t/Canvas/box/t\tCut at the edges"));

    At("box").SetSizeDelta({600, 80});
    EXPECT_THAT(test::LegibilityFaults(), IsEmpty());
}
