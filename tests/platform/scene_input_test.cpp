/*
 * Feeds pointer, wheel and key input into small scenes and checks which objects react and in what
 * order. A scene is loaded from text, handlers append to a log or a list, and posted input takes
 * effect only when a frame runs. Tap, Button, Move and Key run that frame themselves, while input
 * posted directly waits for a call to Frames. Points are canvas units from the centre with y
 * upwards, so the 800-wide canvas spans x from -400 to 400.
 */
#include "platform/host.h"
#include "platform/scene_fixture.h"

using scene::PointerEvent;

class SceneInput : public SceneFixture {
protected:
    /// Writes each of the object's events to the log.
    void Listen(const std::string& path, std::initializer_list<PointerEvent> events)
    {
        // Indexed by the value of the event, so the names must keep the order of PointerEvent;
        // at() throws for a value past the end.
        constexpr std::array NAMES{"down", "potential", "begin", "up", "click", "end"};
        for (const PointerEvent event : events)
            At(path).On(event,
                        [this, entry = At(path).Name() + ':' + NAMES.at(std::size_t(event))] { log += entry + ' '; });
    }

    // Ten rows of 100 make 1000 units of content in a view of 400, which leaves 600 to scroll. Row
    // i starts 100*i below the view's top edge at y 200, so row2 covers y 0 down to -100.
    void LoadList()
    {
        Load(R"(<scroll name="list" w="400" h="400"><node name="rows" top="0" h="1000" pivot="top">
                  <repeat var="i" count="10"><button name="row{i}" top="{100*i}" h="100"/></repeat>
                </node></scroll>)");
    }

    std::string log;
};

TEST_F(SceneInput, TheNearestHandlerTakesTheClickAndADisabledOneSwallowsIt)
{
    Load(R"(<button name="panel" w="400" h="400"><image name="art" x="-100" w="50" h="50"/>
              <button name="ok" w="50" h="50"/></button>)");
    Listen("panel", {PointerEvent::Click});
    Listen("panel/ok", {PointerEvent::Click});
    Tap({0, 0});
    // The image has no handler of its own, so the click climbs to the panel.
    Tap({-100, 0});
    At("panel/ok").SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(log, "ok:click panel:click ");
}

TEST_F(SceneInput, TheReleaseReachesThePressedObjectEvenWhenHidden)
{
    Load(R"(<button name="b" w="50" h="50"/>)");
    Listen("b", {PointerEvent::Down, PointerEvent::Up, PointerEvent::Click});
    At("b").On(PointerEvent::Down, [] { At("b").Hide(); });
    // Both changes are queued before a frame runs and each frame takes one, so the handler hides
    // the button between press and release. The release still arrives, but makes no click.
    input::PostButton(true, {0.5f, 0.5f});
    input::PostButton(false, {0.5f, 0.5f});
    Frames();
    EXPECT_EQ(log, "b:down ");
    Frames();
    EXPECT_EQ(log, "b:down b:up ");
}

TEST_F(SceneInput, ACancelledPressIsReleasedWithoutAClickAndTheNextOneCounts)
{
    Load(R"(<button name="b" w="50" h="50"/>)");
    Listen("b", {PointerEvent::Down, PointerEvent::Up, PointerEvent::Click});
    Button(true, {0, 0});
    input::CancelPointer();
    Frames();
    // The cancelled press has had its release already, so the real one adds nothing.
    Button(false, {0, 0});
    EXPECT_EQ(std::exchange(log, ""), "b:down b:up ");
    Tap({0, 0});
    EXPECT_EQ(log, "b:down b:up b:click ");
}

TEST_F(SceneInput, APressBesideTheCanvasIsDroppedButAReleaseThereArrives)
{
    Load(R"(<button name="b" x="400" w="200" h="50"/>)");
    Listen("b", {PointerEvent::Down, PointerEvent::Up});
    // The button spans x 300 to 500 but the canvas ends at 400, so this point lies on the button
    // and still presses nothing.
    Tap({450, 0});
    EXPECT_EQ(log, "");
    Button(true, {350, 0});
    Button(false, {900, 0});
    EXPECT_EQ(log, "b:down b:up ");
}

TEST_F(SceneInput, ScrollingReleasesThePressedRowAndCancelsItsClick)
{
    LoadList();
    Listen("list/rows/row2", {PointerEvent::Down, PointerEvent::Up, PointerEvent::Click});
    Listen("list", {PointerEvent::PotentialDrag, PointerEvent::BeginDrag, PointerEvent::EndDrag});
    Button(true, {0, -50});
    Move({0, -30});
    Move({0, 70});
    // The rows follow the pointer from where the first move left it, 70 - (-30) = 100; the first
    // 20 units are not made up.
    EXPECT_NEAR(At("list/rows").AnchoredPosition().y, 100, 0.01);
    Button(false, {0, 70});
    EXPECT_EQ(log, "row2:down list:potential row2:up list:begin list:end ");

    // Four seconds let the fling run out at the bottom, where the position is 0. The rows then
    // reach up to y 800, so y 250 is over a row but above the view's edge at 200.
    Frames(240);
    EXPECT_NEAR(At("list").ScrollView().NormalizedPosition().y, 0, 1e-4) << "flung to its end";
    EXPECT_FALSE(scene::HitTest({0, 250})) << "the mask clips taps";
}

TEST_F(SceneInput, AListSpringsBackAndKeepsTheWheelFromTheGame)
{
    LoadList();
    Button(true, {0, 100});
    Move({0, 80});
    Move({0, -100});
    // The rows start at their top end, so pulling down takes them past it, and they stay out only
    // while the pointer holds them.
    EXPECT_LT(At("list/rows").AnchoredPosition().y, -50);
    Button(false, {0, -100});
    Frames(90);
    EXPECT_NEAR(At("list/rows").AnchoredPosition().y, 0, 0.01);

    input::PostWheel(-100);
    Frames();
    // 600 is the far end, 1000 of rows less the view of 400. The list uses up the wheel, so
    // input::Wheel has nothing left.
    EXPECT_NEAR(At("list/rows").AnchoredPosition().y, 600, 0.01);
    EXPECT_EQ(input::Wheel(), 0);
}

TEST_F(SceneInput, ATapFindsTurnedScaledAndOutlinedShapes)
{
    Load(R"(<node name="outer"><button name="bar" w="100" h="20" rotation="90"/></node>
            <button name="cross" x="300" w="150" h="150" sprite="icons/close" alpha-hit="0.5"/>)");
    At("outer").SetScale(2);
    // The bar stands upright, 20 by 100, and the doubled parent makes it 40 by 200: y 90 is within
    // 100, x 90 is beyond 20. Turning the parent as well lays it flat, and y 25 misses its
    // half-height of 20.
    EXPECT_TRUE(scene::HitTest({0, 90}));
    EXPECT_FALSE(scene::HitTest({90, 0}));
    At("outer").SetRotation(90);
    EXPECT_TRUE(scene::HitTest({90, 0}));
    EXPECT_FALSE(scene::HitTest({0, 25}));

    EXPECT_TRUE(scene::HitTest({300, 0})) << "the middle of the cross";
    // The picture reaches to 375, 75, so the point is inside the rectangle and only the sprite's
    // alpha rules it out.
    EXPECT_FALSE(scene::HitTest({370, 70})) << "the clear corner of its picture";
}

TEST_F(SceneInput, ASliderClampsAndFiresOnRealChangesOnly)
{
    Load(R"(<slider name="s" w="200" h="40" max="10" whole="true" draggable="true" bar="#fff"/>)");
    std::vector<float> values;
    At("s").Slider().OnChange([&](float value) { values.push_back(value); });
    // (-38 + 100) / 200 * 10 = 3.1, which rounds to 3 and fills 3/10 of 200. Setting 3 again is no
    // change, and 99 is clamped to 10 before it is reported.
    Tap({-38, 0});
    EXPECT_NEAR(At("s/Fill").Size().x, 60, 0.01);
    At("s").SetValue(3);
    At("s").SetValue(99);
    EXPECT_THAT(values, testing::ElementsAre(3, 10));
}

TEST_F(SceneInput, AFieldEditsByCharacterAndSubmitsOnlyOnEnter)
{
    Load(R"(<input name="f" w="400" h="60" limit="6"><text name="Text" align="left"/></input>)");
    scene::InputField& field = At("f").InputField();
    field.OnSubmit([&](const std::string& text) { log += text; });
    std::string clipboard;
    host::writeClipboard = [&](const std::string& text) { clipboard = text; };

    Tap({0, 0});
    // The limit of 6 counts characters, not bytes, so "żółwie" stays. Backspace drops the e, and
    // two shifted Lefts select "wi" for the cut.
    Key({.text = "żółwie!!"});
    Key({.key = input::Key::Backspace});
    Key({.key = input::Key::Left, .shift = true});
    Key({.key = input::Key::Left, .shift = true});
    Key({.key = input::Key::Cut});
    EXPECT_EQ(clipboard, "wi");
    // The hook refers to a local string and would outlive it.
    host::writeClipboard = nullptr;

    Key({.key = input::Key::Escape});
    EXPECT_FALSE(input::Back()) << "the first Escape only leaves the field";
    EXPECT_EQ(log, "");
    // A tap at the left edge puts the caret before the first letter, so the dash lands in front of
    // the text that Escape kept.
    Tap({-199, 0});
    Key({.text = "-"});
    Key({.key = input::Key::Enter});
    EXPECT_EQ(log, "-żół");
}

TEST_F(SceneInput, AFieldOfSeveralLinesBreaksOnEnterAndPastesAtTheCaret)
{
    Load(R"(<input name="f" w="400" h="200" multiline="true"><text name="Text" align="top-left"/></input>)");
    scene::InputField& field = At("f").InputField();
    field.OnSubmit([&](const std::string& text) { log += text; });
    host::readClipboard = [] { return "pasted"; };

    Tap({0, 0});
    Key({.text = "ab"});
    Key({.key = input::Key::Enter});
    Key({.text = "cd"});
    // From the end of "cd" the caret goes to the same column of the line above, after "ab", and
    // the paste lands there.
    Key({.key = input::Key::Up});
    Key({.key = input::Key::Paste});
    host::readClipboard = nullptr;
    EXPECT_EQ(field.GetText(), "abpasted\ncd");
    EXPECT_EQ(log, "") << "Enter breaks the line and submits nothing";
}

TEST_F(SceneInput, ADropdownOpensItsListAndReportsANewChoice)
{
    Load(R"(<dropdown name="d" w="300" h="60"><text name="Label"/></dropdown>)");
    At("d").Dropdown().SetOptions({"a", "b"});
    At("d").Dropdown().OnChange([&](int index) { log += std::to_string(index); });
    // The second round picks the item already chosen, so the change is reported once.
    for (int round = 0; round < 2; ++round) {
        Tap({0, 0});
        Tap(At("DropdownList/List/Content/item1").LocalToCanvas());
    }
    EXPECT_EQ(log, "1");
    EXPECT_EQ(At("d/Label").GetText(), "b");
    EXPECT_FALSE(scene::TryFind("/Canvas/DropdownList"));
}
