/*
 * Checks the help page from its number formatting to its topics, statistics, save slots, export
 * window and settings. The formatting tests call their functions directly, while the others open
 * the page and tap its buttons by path. Stored days have to be in place before the statistics
 * button is tapped, because that tap builds the list. Tests about restarts keep one test::Device
 * and call Run again, so what one session saved is what the next one loads.
 */
#include "driver/device.h"
#include "grid/constants.h"
#include "grid/counters.h"
#include "grid/economy/money.h"
#include "grid/progress/day.h"
#include "help/page/help_page_objects.h"
#include "help/page/help_topics.h"
#include "help/page/lifetime_figures.h"
#include "help/page/settings.h"
#include "open_help.h"
#include "persistence/online/online_backup.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/scene/widgets.h"
#include "ui/lang/languages.h"
#include "ui/objects/message_objects.h"

#include <gmock/gmock.h>

namespace {

using namespace theGame;
using namespace varlist;
using test::Player;
using testing::HasSubstr;
using testing::IsEmpty;

// Paths are relative to the page's panel, whereas player.Do and player.Expect take them from
// pageHelp on.
void Tap(Player& player, const std::string& path)
{
    player.Tap("pageHelp/Panel/" + path);
}

// A day is made of two entries, the supply as an unsigned 64-bit number and the level as an int,
// here 1 throughout.
void StoreDay(int day, std::uint64_t supply)
{
    Prefs_SetUlong(DayHistoryKey(svp_d, day), supply);
    PrefsCache::SetInt(DayHistoryKey(svp_d_lvl, day), 1);
}

// TryFind lets a missing row come back as false. Rows are named after their day, so day 7 is d7.
bool IsDayListed(int day)
{
    return bool(pageHelp_NodeStats_content.TryFind("d" + std::to_string(day)));
}

// The middle argument divides the supply and the last one sets the decimals, so a full supply over
// 3 gives 33.33%. One unit decides between 1.01% and 1.00%: the exact half rounds up, and anything
// below it rounds down.
TEST(LifetimeFigures, PercentagesRoundAsOnPaper)
{
    EXPECT_EQ(FormatSupplyPercent(PREMIUM_SUPPLY_MAX, 1, 2), "100.00%");
    EXPECT_EQ(FormatSupplyPercent(PREMIUM_SUPPLY_REQ, 1, 6), "99.983796%");
    EXPECT_EQ(FormatSupplyPercent(8'683'200'000, 1, 2), "1.01%");
    EXPECT_EQ(FormatSupplyPercent(8'683'199'999, 1, 2), "1.00%");
    EXPECT_EQ(FormatSupplyPercent(PREMIUM_SUPPLY_MAX, 3, 2), "33.33%");
}

// The argument is in kilograms, and the prefix is picked before rounding: 999'999 kg is 999.999 t,
// which prints as 1000.00t and not as 1.00kt. Tt is the last prefix, so larger values just grow in
// front of it.
TEST(LifetimeFigures, TonnesChangeTheirPrefixAtAThousand)
{
    EXPECT_EQ(FormatTonnes(999'999), "1000.00t");
    EXPECT_EQ(FormatTonnes(1'000'000), "1.00kt");
    EXPECT_EQ(FormatTonnes(2'500'000'000'000), "2.50Gt");
    EXPECT_EQ(FormatTonnes(5'000'000'000'000'000'000), "5000.00Tt");
}

// The energy is cut to whole megawatt hours before dividing: 2'999'999 Wh counts as 2, and 10 / 2
// gives 5.00 where the exact quotient would be about 3.33. A single whole megawatt hour still
// gives n/a.
TEST(LifetimeFigures, TheIntensityNeedsMoreThanOneMegawattHourSold)
{
    totalProdCO2 = 10;
    soldEnergyWh = 1'000'000;
    EXPECT_THAT(DescribeLifetime(std::nullopt), HasSubstr("\t(n/akg CO2/MWh)\n"));
    soldEnergyWh = 2'999'999;
    EXPECT_THAT(DescribeLifetime(std::nullopt), HasSubstr("\t(5.00kg CO2/MWh)\n"));
}

TEST(HelpTopics, EveryTopicOpensLegiblyAndOnlyTheCreditsHaveTheReportSwitch)
{
    test::Play([](Player& player) {
        OpenHelp(player);
        // The credits are the last topic, so the loop includes their index.
        for (int topic = 0; topic <= buttonScript::HELP_TOPIC_CREDITS; ++topic) {
            Tap(player, "NodeHelp/Node/Content_buttons/button_" + std::to_string(topic));
            EXPECT_EQ(pageHelp_ratebutton.Active(), topic == buttonScript::HELP_TOPIC_CREDITS);
            // The scroll content must be taller than its text, or the end of a topic would be cut
            // off.
            EXPECT_GT(pageHelp_NodeHelp_content.Size().y, pageHelp_NodeHelp_content_text.Size().y);
            EXPECT_THAT(test::LegibilityFaults(), IsEmpty());
            Tap(player, "NodeHelp/Panel/button_back");
        }
        EXPECT_FALSE(pageHelp_ratebutton.Active());
    });
}

TEST(HelpTopics, TheCreditsReadTheSameInEveryLanguage)
{
    test::Play([](Player& player) {
        OpenHelp(player);
        std::vector<std::string> credits;
        for (const int language : {LANGUAGE_DEFAULT, 0, 10}) {
            // The language changes while the topic list is showing, so each reading comes from a
            // topic opened afterwards.
            SET_LANGUAGE(language);
            Tap(player, "NodeHelp/Node/Content_buttons/button_" + std::to_string(buttonScript::HELP_TOPIC_CREDITS));
            credits.push_back(test::PlainText(pageHelp_NodeHelp_content_text));
            Tap(player, "NodeHelp/Panel/button_back");
        }
        // Without this check three equally empty or wrong texts would pass the comparison below.
        EXPECT_THAT(credits.front(), HasSubstr("bug-report page"));
        EXPECT_THAT(credits, testing::Each(credits.front()));
    });
}

// Each of the two buttons opens its view and then carries the name of the view it replaced, which
// a second tap brings back. Opening the memory over the statistics therefore labels its button
// STATS. The second half leaves the statistics first, so the same button has to lead back to the
// help topics.
TEST(HelpPage, TheSlotsReturnToTheViewTheyReplaced)
{
    test::Play([](Player& player) {
        OpenHelp(player);
        player.Do(R"(tap pageHelp/Panel/button_stats
                     expect pageHelp/Panel/NodeStats/TextEmpty EMPTY
                     tap pageHelp/Panel/button_memory
                     expect pageHelp/Panel/button_memory STATS
                     hidden pageHelp/Panel/NodeStats
                     tap pageHelp/Panel/button_memory
                     expect pageHelp/Panel/NodeStats
                     tap pageHelp/Panel/button_stats
                     tap pageHelp/Panel/button_memory
                     tap pageHelp/Panel/button_memory
                     wait 1
                     expect pageHelp/Panel/NodeHelp
                     expect pageHelp/Panel/button_stats STATS
                     expect pageHelp/Panel/button_memory MEMORY)");
    });
}

TEST(Statistics, DaysWithoutReadableDataCountAsNothingSupplied)
{
    test::Play([](Player& player) {
        OpenHelp(player);
        gameDay = 5;
        StoreDay(1, PREMIUM_SUPPLY_MAX);
        // Day 2 gets text where a number belongs and no level, so it cannot be read as a day.
        PrefsCache::SetString(DayHistoryKey(svp_d, 2), "damaged");
        StoreDay(3, PREMIUM_SUPPLY_MAX / 2);
        StoreDay(4, PREMIUM_SUPPLY_MAX / 4);
        Tap(player, "button_stats");
        player.Wait(1);

        player.Expect("pageHelp/Panel/NodeStats/Content/d3/bar", "50.00%");
        EXPECT_FALSE(IsDayListed(2));
        EXPECT_EQ(pageHelp_NodeStats_content.Find("d1/Text2").GetText(), "<color=lime>1</color>");
        // Day 2 gets no row but still counts in the divisor: (100 + 0 + 50 + 25) / 4 = 43.75, and
        // for the latest three days (0 + 50 + 25) / 3 = 25.
        EXPECT_THAT(pageHelp_NodeStats_content_textstats.GetText(), HasSubstr("(4 days): 43.75%\n"));
        EXPECT_THAT(pageHelp_NodeStats_content_textstats.GetText(), HasSubstr("(3 days): 25.00%\n"));
    });
}

TEST(Statistics, DayRowsKeepOnePitchBeyondTheListsFirstHeight)
{
    test::Play([](Player& player) {
        OpenHelp(player);
        gameDay = 13;
        for (int day = 1; day < gameDay; ++day)
            StoreDay(day, PREMIUM_SUPPLY_MAX / 2);
        const scene::Object list = pageHelp_NodeStats_content;
        // Read before the tap, because loading the rows makes the list taller.
        const float firstHeight = list.SizeDelta().y;
        Tap(player, "button_stats");
        player.Wait(2);

        // Twelve rows: the list grew by a row for each of the last three, and its middle moved down with it.
        EXPECT_FLOAT_EQ(list.SizeDelta().y, firstHeight + 3 * 6);
        const float top = list.LocalToCanvas({0, list.Size().y / 2}).y;
        // k counts back from the newest day, so k = 1 is day 12 and k = 12 is day 1.
        for (int k = 1; k <= 12; ++k) {
            SCOPED_TRACE(k);
            const scene::Object row = list.Find("d" + std::to_string(gameDay - k));
            // Rows are placed from the list's middle, 6 units apart. The 18 units of growth move
            // that middle down by 9, so each row sits 9 higher relative to it: k = 1 ends at 21 -
            // 6 + 9 = 24.
            EXPECT_NEAR(row.Position().y, 21 - 6 * k + 3 * 3, 1e-4) << "in the list's own units";
            EXPECT_NEAR(top - row.LocalToCanvas().y, 584 + 56 * (k - 1), 0.01) << "in canvas units";
        }
    });
}

TEST(Statistics, TheNextTwelveDaysLoadAtTheEndOfTheList)
{
    test::Play([](Player& player) {
        OpenHelp(player);
        // Days 1 to 30 are over. The first twelve rows are days 30 to 19, the next twelve days 18
        // to 7.
        gameDay = 31;
        for (int day = 1; day < gameDay; ++day)
            StoreDay(day, PREMIUM_SUPPLY_MAX);
        Tap(player, "button_stats");
        player.Wait(4);
        EXPECT_TRUE(IsDayListed(19));
        EXPECT_FALSE(IsDayListed(18));

        // Dragging the content up reaches the end of the list. Day 6 must stay unlisted
        // afterwards, since one arrival loads a single batch, and the average then covers both
        // batches.
        player.Drag("@0,-550", {0, 450}, 0.5);
        player.Wait(5);
        EXPECT_TRUE(IsDayListed(7));
        EXPECT_FALSE(IsDayListed(6));
        EXPECT_THAT(pageHelp_NodeStats_content_textstats.GetText(), HasSubstr("(24 days): 100.00%"));
    });
}

TEST(SaveSlots, AnotherSlotStartsANewGameAndFiveTapsEraseTheOldOne)
{
    test::Device device;
    device.Run([](Player& player) {
        OpenHelp(player);
        playerCash = 700;
        Tap(player, "button_memory");
        // The slot in use offers no delete button. Choosing slot 8 swaps the roles: slot 0 can be
        // chosen again and slot 8 cannot.
        EXPECT_FALSE(pageHelp_NodeMemory_slot_button_delete[0].Active());
        Tap(player, "NodeMemory/Node/Node/slot8");
        EXPECT_TRUE(notice.Active());
        EXPECT_TRUE(pageHelp_NodeMemory_slot[0].Interactable());
        EXPECT_FALSE(pageHelp_NodeMemory_slot[8].Interactable());
    });
    device.Run([](Player& player) {
        // The new game is there from the start of the next session, while the 700 from the old one
        // must still show on slot 0.
        EXPECT_EQ(playerCash, 50u);
        OpenHelp(player);
        Tap(player, "button_memory");
        player.Expect("pageHelp/Panel/NodeMemory/Node/Node/slot8/Text", "sv8\nDay: 1\n2026/03/10");
        EXPECT_EQ(pageHelp_NodeMemory_slot_cash[0].GetText(), "¢700 ");

        for (int tap = 0; tap < 5; ++tap) {
            // Checked before each tap, so the entry has to survive four taps and go with the
            // fifth, together with the slot's file.
            EXPECT_TRUE(PrefsCache::HasKey("0_3"));
            Tap(player, "NodeMemory/Node/Node/slot0/button_delete");
        }
        EXPECT_FALSE(PrefsCache::HasKey("0_3"));
        EXPECT_FALSE(files::Exists(files::PathOf("ba0.sv")));
        player.Expect("pageHelp/Panel/NodeMemory/Node/Node/slot0/Text", "Empty");
    });
}

// The import closes the window, and choosing the empty slot opens it again with the code still
// filled in. The code returns in capitals and without its hyphen, so abcde-12345 reads ABCDE12345.
TEST(ExportWindow, ARefusedImportComesBackOnceAnEmptySlotIsChosen)
{
    test::Play([](Player& player) {
        OpenHelp(player);
        player.Do(R"(tap pageHelp/Panel/button_memory
                     tap pageHelp/Panel/NodeMemory/button_export
                     wait 8
                     tap pageHelp/Panel/NodeMemory/ExportWindow/InputCode
                     type abcde-12345
                     tap pageHelp/Panel/NodeMemory/ExportWindow/button_do
                     hidden pageHelp/Panel/NodeMemory/ExportWindow
                     wait 8
                     tap pageHelp/Panel/NodeMemory/Node/Node/slot1
                     expect pageHelp/Panel/NodeMemory/ExportWindow/InputCode ABCDE12345)");
    });
}

TEST(ExportWindow, ACodeIsSpelledOutAndTheServicesTextsAreNotMarkup)
{
    test::Play([](Player& player) {
        OpenHelp(player);
        Tap(player, "button_memory");
        Tap(player, "NodeMemory/button_export");
        player.Wait(8);
        backupListFailed = false;
        // The entry is put in by hand, right before the tap that reads it. Its tags must show as
        // plain characters, and a cash text that is no number must read as ¢0.
        Memory_ExportWindow_CodesListDropdown_List = {{"A7K0", true, "<b>today</b>", "", "much", "3", "2"}};
        Tap(player, "NodeMemory/ExportWindow/button_codeinfo");
        player.Expect("popUpText", "A7K0 (active)\na seven k zero\n\nadded:\t<b>today</b> UTC\n\ncash:\t¢0\nlevel:\t2");
    });
}

TEST(Settings, EveryOptionSurvivesARestart)
{
    test::Device device;
    device.Run([](Player& player) {
        OpenHelp(player);
        Tap(player, "button_settings");
        // Each tap moves an option away from the state a new device starts with, so the second
        // session can only find these values if they were saved.
        for (const char* button : {"sound", "navigationbar", "crosshair", "quickaccess2", "moveautoconnect1"})
            Tap(player, std::string("Settings/Node/button_") + button);
        EXPECT_TRUE(host::fullScreen);
    });
    device.Run([](Player& player) {
        OpenHelp(player);
        Tap(player, "button_settings");
        EXPECT_TRUE(soundOff);
        EXPECT_TRUE(theGame::crosshair);
        EXPECT_EQ(quickaccess, QUICKACCESS_OFF);
        EXPECT_EQ(moveautoconnect, 1);
        EXPECT_TRUE(host::fullScreen);
        EXPECT_FALSE(pageHelp_button_navigationbar.Child(0).Active());
        EXPECT_FALSE(pageHelp_button_crosshair.Child(0).Active());
        // The button of the chosen quick access mode cannot be tapped again.
        EXPECT_FALSE(pageHelp_button_quickaccess[2].Interactable());
        // Switching one option back shows that a return to the first state is saved as well, which
        // the third session checks.
        Tap(player, "Settings/Node/button_navigationbar");
    });
    device.Run([](Player&) {
        EXPECT_FALSE(host::fullScreen);
        EXPECT_TRUE(pageHelp_button_navigationbar.Child(0).Active());
    });
}

TEST(Settings, TheLanguageLoadsOnceThePlayerStopsStepping)
{
    test::Play([](Player& player) {
        OpenHelp(player);
        Tap(player, "button_settings");
        // LANGS_MAX steps come full circle, so there is nothing to load and no notice appears.
        for (int tap = 0; tap < LANGS_MAX; ++tap)
            Tap(player, "Settings/Node/button_language");
        player.Wait(4);
        EXPECT_FALSE(notice.Active()) << "a whole round ends on the language in use";

        Tap(player, "Settings/Node/button_language");
        Tap(player, "Settings/Node/button_language");
        player.Expect("mainText", "DEUTSCH\nENGLISH\nESPAÑOL\n> FRANÇAIS <\nITALIANO\nNEDERLANDS\nPOLSKI");
        // The list already marks the new choice, but the language itself changes only after a
        // pause without taps.
        EXPECT_EQ(LANGUAGE, LANGUAGE_DEFAULT);
        player.Wait(6);
        player.Expect("notice", "FRANÇAIS\n[ 4.FR ]");
        player.Expect("pageHelp/Panel/Settings/Node/button_language", "FR");
    });
}

TEST(Settings, ATopicBehindTheStatisticsDoesNotKeepTheOldLanguage)
{
    test::Play([](Player& player) {
        OpenHelp(player);
        // The topic is opened first and then covered by the statistics, so it is out of sight when
        // the language changes.
        for (const char* button : {"NodeHelp/Node/Content_buttons/button_0", "button_stats", "button_settings",
                                   "Settings/Node/button_language", "Settings/button_return"})
            Tap(player, button);
        EXPECT_NE(LANGUAGE, LANGUAGE_DEFAULT);
        // The open topic has to give way to the topic list. ActiveInHierarchy also requires the
        // parents to be shown, so the help view itself must be back.
        EXPECT_TRUE(pageHelp_NodeHelp_content_buttons.ActiveInHierarchy());
    });
}

} // namespace
