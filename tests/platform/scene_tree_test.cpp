/*
 * Checks the scene tree apart from input: the lifetime of objects and handles, the running of
 * behaviours, layout and units, load errors and text markup. Tests build a tree from text, change
 * it through handles and look at the result, in some cases both before and after a frame. That
 * order matters, because destroyed objects are collected at the end of a frame, after the updates.
 * Behaviours record their runs through references to locals, so a log spells out who ran and when.
 */
#include "platform/debug_log.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/rich_text.h"
#include "platform/scene_fixture.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

using SceneTree = SceneFixture;

TEST_F(SceneTree, ADestroyedObjectLeavesAtOnceAndItsHandleNeverReachesAnother)
{
    Load(R"(<node name="list" active="false"><text name="row" tag="rows" active="false">a</text></node>)");
    // The copy is active in itself although its source is not. The tag search counts hidden
    // objects too, hence two.
    const scene::Object copy = At("list/row").Clone(At("list"));
    EXPECT_TRUE(copy.Active());
    EXPECT_EQ(scene::FindByTag("rows").size(), 2u);

    copy.Destroy();
    EXPECT_FALSE(copy);
    EXPECT_EQ(At("list").ChildCount(), 1);
    EXPECT_EQ(scene::FindByTag("rows").size(), 1u);
    // Destroying takes the object out of its parent and the tag search and turns the handle false
    // at once, but its data can be read until a frame collects it.
    EXPECT_EQ(copy.GetText(), "a");

    Frames();
    // The new object may be given the freed storage, and the old handle has to throw rather than
    // read the newcomer.
    scene::Create("takes its storage", At("list"));
    EXPECT_THROW(copy.Name(), std::logic_error);
    EXPECT_THROW(scene::Object().Hide(), std::logic_error);
    EXPECT_THAT([] { At("list/gone"); }, ThrowsMessage<std::logic_error>(HasSubstr("/Canvas/list/gone")));
}

TEST_F(SceneTree, BehavioursRunWhileShowingAndMayDestroyTheirObject)
{
    struct Fuse : scene::Behaviour {
        explicit Fuse(std::string& log) : log(log) {}
        void OnEnable() override { log += 'E'; }
        void Update() override
        {
            // The E marks count as well: "Eu" before hiding and "Euu" after make five, so the
            // second update after the page returns destroys it. The page holds this very
            // behaviour, whose Update is still running, and the frames that follow add nothing.
            if ((log += 'u').size() == 5)
                Owner().Parent().Destroy();
        }
        std::string& log;
    };
    Load(R"(<node name="page"><node name="fuse"/></node>)");
    std::string log;
    At("page/fuse").Add<Fuse>(log);
    Frames();
    At("page").Hide();
    Frames(3);
    At("page").Show();
    Frames(5);
    EXPECT_EQ(log, "EuEuu");
}

TEST_F(SceneTree, ABehaviourThatSwitchesObjectsDecidesWhichOthersRunInTheSameFrame)
{
    struct Note : scene::Behaviour {
        Note(std::string& log, char mark) : log(log), mark(mark) {}
        void Update() override { log += mark; }
        std::string& log;
        char mark;
    };
    struct Switch : scene::Behaviour {
        explicit Switch(std::string& log) : log(log) {}
        void Update() override
        {
            log += '|';
            // Showing and hiding work within the frame: in the third, a no longer runs after the
            // bar and b already does.
            if (++frame == 3) {
                At("a").Hide();
                At("b").Show();
            }
            if (frame == 5)
                At("b").Get<Note>()->Remove();
        }
        std::string& log;
        int frame = 0;
    };
    Load(R"(<node name="switch"/><node name="b" active="false"/><node name="a"/>)");
    std::string log;
    At("switch").Add<Switch>(log);
    At("b").Add<Note>(log, 'b');
    At("a").Add<Note>(log, 'a');
    Frames(6);
    // One bar starts each frame, as the switch updates before the others. Frames 1 and 2 give
    // "|a", 3 and 4 give "|b", and from frame 5, with the note removed from b, only the bar is
    // left.
    EXPECT_EQ(log, "|a|a|b|b||");
}

TEST_F(SceneTree, ABehaviourThatThrowsIsReportedByItsObjectAndTheOthersRunOn)
{
    struct Faulty : scene::Behaviour {
        void Update() override { throw std::runtime_error("broken"); }
    };
    struct Counted : scene::Behaviour {
        explicit Counted(int& runs) : runs(runs) {}
        void Update() override { ++runs; }
        int& runs;
    };
    std::vector<std::string> reported;
    debuglog::SetHook(
        [&](const std::string& message, const std::string& where) { reported.push_back(where + ": " + message); });
    Load(R"(<node name="faulty"/><node name="fine"/>)");
    int runs = 0;
    At("faulty").Add<Faulty>();
    At("fine").Add<Counted>(runs);
    Frames(2);
    // The hook refers to a local vector, so it must be gone before the test returns.
    debuglog::SetHook(nullptr);
    // Throwing does not retire a behaviour: it runs again in the second frame and is reported
    // again.
    EXPECT_EQ(reported, (std::vector<std::string>{"faulty: broken", "faulty: broken"}));
    EXPECT_EQ(runs, 2);
}

TEST_F(SceneTree, WhetherAnObjectIsShownFollowsEveryAncestorAfterItWasAsked)
{
    Load(R"(<node name="page"><node name="panel" active="false"><node name="row"/></node></node>)");
    const scene::Object row = At("page/panel/row");
    // Asking between the changes is the point: an answer given once must not survive a change to
    // any ancestor, whether it is shown, hidden or destroyed.
    EXPECT_FALSE(row.ActiveInHierarchy());
    At("page/panel").Show();
    EXPECT_TRUE(row.ActiveInHierarchy());
    At("page").Hide();
    EXPECT_FALSE(row.ActiveInHierarchy());
    At("page").Show();
    EXPECT_TRUE(row.ActiveInHierarchy());
    const scene::Object copy = At("page/panel").Clone(At("page"));
    EXPECT_TRUE(copy.ActiveInHierarchy());
    // No frame has run, so the handle of the row can still be asked. The copy hangs from the page
    // with a row of its own and is not touched.
    At("page/panel").Destroy();
    EXPECT_FALSE(row.ActiveInHierarchy());
    EXPECT_TRUE(copy.ActiveInHierarchy());
}

TEST_F(SceneTree, FilesSpeakCanvasUnitsAndAnchorsFollowTheParent)
{
    Load(R"(<node name="list" w="400" h="300" unit="10">
              <repeat var="i" count="2" from="1"><node name="row{i}" top="{120*(i-1)}" h="120" left="20"/></repeat>
            </node>)");
    const scene::Object row = At("list/row2");
    // Attributes are in canvas units, while handles answer in units of 10. A left of 20 leaves 380
    // of the 400, so the width is 38 and the centre sits 10 to the right, which is 1. The centre
    // is 120 + 60 = 180 below the top, which is -18; on the canvas that is 150 - 180 = -30.
    EXPECT_EQ(row.AnchoredPosition(), (Vec2{1, -18}));
    EXPECT_EQ(row.Size(), (Vec2{38, 12}));
    EXPECT_EQ(row.LocalToCanvas(), (Vec2{10, -30}));

    row.SetY(0.1f);
    EXPECT_EQ(row.Position().y, 0.1f);
    At("list").SetHeight(45);
    // The list grows from 30 to 45 about its centre, so its top rises by 7.5 and the row anchored
    // there goes along: 0.1 + 7.5 = 7.6.
    EXPECT_NEAR(row.Position().y, 7.6f, 1e-5);
}

TEST_F(SceneTree, AMistakeNamesItsFileAndLine)
{
    // Each mistake is paired with a word its message must contain. In the "axis" case, left, right
    // and width together fix one axis three times.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<image colour="#fff"/>)", "colour"},
        {R"(<image color="@mauve"/>)", "mauve"},
        {R"(<image sprite="nothing"/>)", "nothing"},
        {R"(<node left="1" right="1" w="1"/>)", "axis"},
        {R"(<node w="{2*(1}"/>)", "bracket"},
        {R"(<use template="absent"/>)", "absent"},
        {"<lever/>", "lever"},
        {"<node></image>", "mismatch"},
    };
    for (const auto& [xml, word] : cases) {
        EXPECT_THAT([xml = xml] { Load(std::string("\n\n") + xml); },
                    ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr("test.xml:3: "), HasSubstr(word))));
        scene::Clear();
    }
}

TEST_F(SceneTree, TextIsMeasuredWhileHiddenAndAlikeAtEveryScale)
{
    Load(R"(<repeat var="unit" in="0.05 200">
              <text name="t{index}" unit="{unit}" w="150" font="20" fit="height" active="false">one</text>
            </repeat>)");
    // Size is in the text's own unit, and multiplying by that unit gives canvas units, so texts of
    // unlike scale can be compared. The width of 150 is 3000 units for t0 and 0.75 for t1, yet
    // both must wrap into the same three lines.
    const float oneLine = At("t0").Size().y * 0.05f;
    for (const char* name : {"t0", "t1"})
        At(name).SetText("several words that wrap over three lines");
    EXPECT_NEAR(At("t0").Size().y * 0.05f, 3 * oneLine, 0.1);
    EXPECT_NEAR(At("t1").Size().y * 200, 3 * oneLine, 0.1);
}

TEST(RichText, OnlyPairedKnownTagsAreTaken)
{
    // Whatever is not a known tag with its partner stays as written: "<7.92kt", an open <b>, a
    // stray </color>, or a colour that does not exist together with its closing tag. Line ends
    // become "\n", and a byte that is not UTF-8 becomes U+FFFD.
    const std::pair<std::string, const char*> cases[] = {
        {"<color=red>a<b>b</b></color>\r\n", "ab\n"},
        {"<7.92kt <size=45>></size>", "<7.92kt >"},
        {"<select> <b>open", "<select> <b>open"},
        {"cut</color> <color=nope>x</color>", "cut</color> <color=nope>x</color>"},
        {"<i>\xFF</i>", "\uFFFD"},
        {scene::EscapeRichText("<b>id</b>"), "<b>id</b>"},
    };
    for (const auto& [markup, plain] : cases)
        EXPECT_EQ(scene::ParseRichText(markup).plain, plain);

    const auto spans = scene::ParseRichText("¢<size=30>1<color=#ff000080>2</color></size>").spans;
    ASSERT_EQ(spans.size(), 2u);
    // Spans count bytes of the plain text, and the outer one comes first. The cent sign takes two
    // bytes, so "12" covers 2 to 4.
    EXPECT_EQ(std::tuple(spans[0].begin, spans[0].end, spans[0].size), std::tuple(2u, 4u, 30.f));
    EXPECT_EQ(spans[1].color, (Color{1, 0, 0, 128 / 255.f}));
}
