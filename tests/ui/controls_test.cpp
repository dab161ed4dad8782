/*
 * Checks in a running game that the screen's controls are wired and do what they should. Some
 * tests act through driver commands such as taps and holds, others set a control object directly
 * and read the game's globals afterwards. Those that hold a test::Device run the game twice on it,
 * to see what a second start makes of the state or the clock left by the first.
 */
#include "grid/economy/controller.h"
#include "help/page/help_page_objects.h"
#include "persistence/failure.h"
#include "persistence/prefs_cache.h"
#include "platform/audio.h"
#include "platform/host.h"
#include "platform/scene/node.h"
#include "shell_test.h"
#include "ui/input/controller_hold.h"
#include "ui/objects/screen_objects.h"

using namespace theGame;
using namespace varlist;

namespace {

/// Hidden templates, whose copies get their handlers when they are made.
bool IsTemplate(scene::Object object)
{
    const std::string& name = object.Name();
    return name == "elementTemplate" || name == "template" || name == "elem0" || name == "eq0" || name == "sektor0" ||
           name == "cell0";
}

void ExpectEveryButtonWired(scene::Object object)
{
    using scene::PointerEvent;
    // Returning here leaves out the template's whole subtree, not just the object itself.
    if (IsTemplate(object))
        return;
    // A button that does not shade when pressed is a panel, which only keeps taps from what lies behind it.
    if (object.IsButton() && object.GetNode().control->feedback) {
        // Either event will do, since a control may act on the release instead of the click.
        // EXPECT lets the walk go on, so one run lists every unwired button by its path.
        EXPECT_TRUE(object.HasListener(PointerEvent::Click) || object.HasListener(PointerEvent::Up)) << object.Path();
    }
    for (const scene::Object child : object.Children())
        ExpectEveryButtonWired(child);
}

} // namespace

TEST(Wiring, EveryPathIsBoundAndEveryButtonHasAHandler)
{
    test::Play([](test::Player&) {
        // ASSERT leaves the lambda, so after a failed start the buttons are not walked and the
        // message on screen explains why.
        ASSERT_FALSE(globalFailure) << mainText.GetText();
        ExpectEveryButtonWired(test::Lookup("/Canvas"));
    });
}

TEST(Wiring, AYearBeforeTheGameStopsItWithAWorkingCloseButton)
{
    test::Device device;
    // One minute before 2020 begins, in UTC.
    device.options.wallMilliseconds = test::Options::Moment("2019-12-31T23:59:00Z");
    device.Run([](test::Player& player) {
        player.Do("expect mainText INCORRECT SYSTEM DATE");
        player.Do("tap background/closeApp");
        EXPECT_TRUE(host::QuitRequested());
    });
    // Two minutes carry the clock past midnight into 2020, so the same device must now start
    // without a failure.
    device.PassTime(120);
    device.Run([](test::Player&) { EXPECT_FALSE(globalFailure); });
}

TEST(Controls, HoldingTheReserveWindsTheControllerUp)
{
    test::PlayOpenGame([](test::Player& player) {
        globalControllerOff = 0;
        globalController = 100;
        globalControllerLoad = 5000;
        // Taken before the hold, to show that letting go brings the old colour back.
        const Color rest = triggerController::controllerImage.GetColor();
        player.Do("hold upPanel/partController/load 1");
        EXPECT_GE(triggerController::totalControllerGain, 5000);
        EXPECT_FALSE(triggerController::controllerHold);
        EXPECT_EQ(triggerController::controllerImage.GetColor(), rest);
    });
}

TEST(Controls, SunlightAndVolumeActAtOnceAndSurviveARestart)
{
    test::Device device;
    device.Run([](test::Player& player) {
        test::ReachOpenGame(player);
        pageHelp_sunlight_slider.SetValue(1);
        // The slider counts in tenths: 3 is a volume of 0.3.
        pageHelp_volume_slider.SetValue(3);
        EXPECT_EQ(PrefsCache::GetInt("sunlight"), 1);
        EXPECT_FLOAT_EQ(audio::MasterVolume(), 0.3f);
        // Kill ends the run, so whatever the second run finds must have been stored by the end of
        // this wait.
        player.Wait(1.1);
        player.Kill();
    });
    device.Run([](test::Player&) {
        EXPECT_EQ(pageHelp_sunlight_slider.Value(), 1);
        EXPECT_FLOAT_EQ(audio::MasterVolume(), 0.3f);
    });
}

TEST(Controls, TheCodeFieldKeepsOnlyCodeCharactersAndImportWantsTen)
{
    test::Play([](test::Player&) {
        // The first case shows capitals made and hyphens dropped. The second loses the ż and the
        // space and is left with exactly ten characters, which enables the button. The third keeps
        // all eleven, and the button stays disabled: ten is the exact length, not the least.
        const std::pair<const char*, std::string> cases[] = {
            {"ab--c", "ABC"}, {"iżi 12345678", "II12345678"}, {"0123456789x", "0123456789X"}};
        for (const auto& [typed, kept] : cases) {
            pageHelp_NodeMemory_ExportWindow_InputCode.SetText(typed);
            EXPECT_EQ(pageHelp_NodeMemory_ExportWindow_InputCode.GetText(), kept);
            EXPECT_EQ(pageHelp_NodeMemory_ExportWindow_button_do.Interactable(), kept.size() == 10);
        }
    });
}
