/*
 * Drives the notification drawer by swipes, long presses, taps and scrolling, then tries the
 * buttons inside its rows. Rows lie in g_List oldest first, and an index there picks the scene
 * object of a row, so indices shift when an older row is deleted. The checks read the outcome from
 * the list, the count caption and moveNotifyState, which is 1 while the drawer is open and 0 once
 * it has closed.
 */
#include "fixture.h"
#include "game/loop/frame_loop.h"
#include "grid/economy/money.h"
#include "notify/drawer/row_actions.h"
#include "notify/hints.h"
#include "notify/quests/quests.h"
#include "pages/palette/palette_objects.h"
#include "pages/top_panel/main_info_objects.h"
#include "pages/top_panel/panel_slide.h"
#include "platform/scene/widgets.h"
#include "ui/lang/languages.h"
#include "ui/lang/own_words.h"
#include "ui/navigation/pages.h"

using namespace notifyScript;
using namespace test;

namespace {

/// Plain rows under two quests, in the open drawer.
void FillDrawer(Player& player, int plainRows)
{
    // In an empty list the plain rows get the indices 0 to plainRows - 1 and the quests the two
    // after them; the tests pick their rows by that order.
    for (int row = 0; row < plainRows; ++row)
        AddElement(NOTIFY_BLANK, std::to_string(row), "one\ntwo\nthree");
    StartQuest(NOTIFY_QUEST_033_UPGRADE_MANUAL);
    StartQuest(NOTIFY_QUEST_002_MOVE_BUILDING);
    OpenNotifications(player);
}

const std::string& CountText()
{
    // The caption counts the rows that may be deleted and leaves out the quests. Once rows are
    // marked it shows their number in parentheses, as in "(2)".
    return varlist::upPanel_notify_panel_TextCount.GetText();
}

bool IsExpanded(scene::Object row)
{
    return row.Find("Arrow").GetText() == "<";
}

/// Drags a row to the right, from near its left end, where there is room to. A quick swipe ends before the press
/// would become a long one.
void Swipe(Player& player, scene::Object row, float distance, float seconds = 0.3f)
{
    // The driver takes a canvas point, so the height of the row is converted and cut to whole
    // units; x is fixed at -330.
    const std::string y = std::to_string(static_cast<int>(row.LocalToCanvas({0, -1}).y));
    player.Drag("@-330," + y, {distance, 0}, seconds);
    player.Wait(1);
}

} // namespace

TEST(NotificationDrawer, ALongSwipeDeletesOnlyUnprotectedRows)
{
    PlayFreely([](Player& player) {
        FillDrawer(player, 3);
        const scene::Object row = RowObject(2);
        // 380 falls short of the distance that deletes, and the row slides back; the 520 below is
        // past it.
        Swipe(player, row, 380);
        EXPECT_EQ(CountText(), "3");
        EXPECT_EQ(row.AnchoredPosition().x, 0);
        EXPECT_FALSE(IsExpanded(row));

        Swipe(player, row, 520);
        EXPECT_EQ(CountText(), "2");

        // With one row gone, index 3 is the second quest, which slides back to 0 even after 520.
        Swipe(player, RowObject(3), 520);
        EXPECT_EQ(g_List.size(), 4u);
        EXPECT_EQ(RowObject(3).AnchoredPosition().x, 0);
        EXPECT_EQ(buttonScript::moveNotifyState, 1);
    });
}

TEST(NotificationDrawer, ASwipeStillHeldAtHalfASecondIsALongPress)
{
    PlayFreely([](Player& player) {
        FillDrawer(player, 3);
        const scene::Object row = RowObject(2);
        // At an even pace the finger has covered about 190 after half a second, too little to
        // delete, so the press marks the row. The 700 in 0.6 seconds below has covered about 583
        // by then.
        Swipe(player, row, 380, 1);
        EXPECT_EQ(CountText(), "(1)") << "the long press marks the row";
        EXPECT_EQ(row.AnchoredPosition().x, 0);
        EXPECT_FALSE(IsExpanded(row));

        Swipe(player, RowObject(1), 700, 0.6f);
        EXPECT_EQ(g_List.size(), 4u) << "a row swiped far enough goes at the long press";
        EXPECT_EQ(CountText(), "(1)");
        EXPECT_EQ(buttonScript::moveNotifyState, 1);
    });
}

TEST(NotificationDrawer, ALongTitleWaitsAsLongAtItsStartAsAtItsEnd)
{
    PlayFreely([](Player& player) {
        // Empties the list so that index 0 is the long title.
        RemoveAllRows();
        OpenNotifications(player);
        AddElement(NOTIFY_BLANK, std::string(120, 'W'), "x");
        player.WaitUntil([] { return !g_List.empty(); }, 5);
        const scene::Object title = RowObject(0).Find("Mask/Title");
        const float start = title.Position().x;
        ASSERT_GT(start, 0) << "the title is too short to scroll";
        int waited = 1;
        // The limit of 200 frames ends the loop if the title never moves.
        for (; title.Position().x == start && waited < 200; ++waited)
            player.Frames(1);
        EXPECT_NEAR(waited, 24 * 3, 3) << "frames before the first step of 0.2";
        EXPECT_FLOAT_EQ(title.Position().x, start - 0.2f);
    });
}

TEST(NotificationDrawer, ClearTakesTheMarkedRowsElseAllButTheProtected)
{
    PlayFreely([](Player& player) {
        FillDrawer(player, 4);
        // Indices 1 and 3 are plain rows, while 5 is a quest, which a long press does not mark;
        // hence "(2)".
        for (const int index : {1, 3, 5}) {
            player.Hold(RowObject(index).Path(), 0.6);
            EXPECT_FALSE(IsExpanded(RowObject(index)));
        }
        EXPECT_EQ(CountText(), "(2)");
        Tap(player, varlist::upPanel_notify_panel_button_clear);
        EXPECT_EQ(CountText(), "2");
        EXPECT_EQ(g_List[1].titleText, "2");
        EXPECT_EQ(buttonScript::moveNotifyState, 1);

        // No marks are left, so this press clears the plain rows "2" and "0". They go one after
        // another: 0.1 seconds later one is still there, and the drawer closes after the last.
        Tap(player, varlist::upPanel_notify_panel_button_clear, 0.1f);
        EXPECT_EQ(CountText(), "1");
        EXPECT_EQ(g_List[0].titleText, "0") << "the newest goes first";
        player.Wait(0.2);
        EXPECT_EQ(AllTypes(), (Types{NOTIFY_QUEST_033_UPGRADE_MANUAL, NOTIFY_QUEST_002_MOVE_BUILDING}));
        EXPECT_EQ(buttonScript::moveNotifyState, 0);
    });
}

TEST(NotificationDrawer, APressKeepsItsRowWhenAnOlderOneVanishes)
{
    PlayFreely([](Player& player) {
        AddElement(NOTIFY_PEAKDEMAND, "older", "");
        FillDrawer(player, 1);
        const scene::Object row = RowObject(1);
        player.Press(row.Path());
        // This moves the pressed row from index 1 to 0 and the first quest to index 1. A press
        // that remembered the index would act on the quest instead.
        DeleteElementByType(NOTIFY_PEAKDEMAND);
        player.Wait(0.6);
        player.Release();
        Tap(player, row.Find("deleteMark"));
        EXPECT_FALSE(IsElementByType(NOTIFY_BLANK));
    });
}

TEST(NotificationDrawer, ExpandingARowMakesRoomAndScrollsItIntoView)
{
    PlayFreely([](Player& player) {
        FillDrawer(player, 10);
        const scene::Object upper = RowObject(1);
        const scene::Object lowest = RowObject(0);
        const float collapsed = upper.Size().y;
        Tap(player, upper);
        EXPECT_GT(upper.Size().y, collapsed);
        // y falls down the list, so the upper row's y less its height is its lower edge. The gap
        // to the next row has to be 0.4 after the growth too.
        EXPECT_NEAR(upper.AnchoredPosition().y - upper.Size().y - lowest.AnchoredPosition().y, 0.4f, 0.001f);

        Tap(player, lowest);
        // 0 is the lower end of the scroll range, where the oldest row lies.
        EXPECT_NEAR(varlist::upPanel_notify_panel_ScrollView.ScrollView().NormalizedPosition().y, 0, 0.001f);
        Tap(player, upper);
        EXPECT_EQ(upper.Size().y, collapsed);
    });
}

TEST(NotificationDrawer, ScrollingNeitherMarksNorExpandsNorCloses)
{
    PlayFreely([](Player& player) {
        FillDrawer(player, 12);
        const scene::Object row = RowObject(9);
        // The drag lasts a full second, longer than a long press needs, yet the count must stay
        // without parentheses.
        player.Drag(row.Path(), {0, 200}, 1);
        player.Wait(1);
        EXPECT_GT(varlist::upPanel_notify_content.AnchoredPosition().y, 5);
        EXPECT_FALSE(IsExpanded(row));
        EXPECT_EQ(CountText(), "12");
        EXPECT_EQ(buttonScript::moveNotifyState, 1);
    });
}

TEST(NotificationDrawer, RewardsPayOnceAndNeverANegativeAmount)
{
    PlayFreely([](Player& player) {
        const std::uint64_t cash = theGame::playerCash;
        AddElement(NOTIFY_QUEST_REWARD, "", "reward", 200);
        // The amount of -5 must not lower the cash, but its row still goes, like the paid one.
        AddElement(NOTIFY_PLAY_TIME_REWARD, "", "damaged", -5);
        PressRowButton(player, NOTIFY_QUEST_REWARD);
        PressRowButton(player, NOTIFY_PLAY_TIME_REWARD);
        EXPECT_EQ(theGame::playerCash, cash + 200);
        EXPECT_EQ(AllTypes(), Types{});
        EXPECT_EQ(buttonScript::moveNotifyState, 1);
    });
}

TEST(NotificationDrawer, AQuestsButtonShowsTheWay)
{
    struct Hint {
        NotifyType quest;
        // A reference to the live flag, so the checks see it change after the table was built.
        const bool& blink;
        bool inPalette;
        // A function, since the table is built before the games run; the object is looked up
        // within its run.
        scene::Object (*swelling)() = nullptr; ///< what swells, from its rest at 1
        Vec2 swollen = {};
    };
    using namespace varlist;
    const Vec2 card{1.1f, 1};
    const Vec2 entry{1.25f, 1.25f};
    const Hint hints[]{
        {NOTIFY_QUEST_002_MOVE_BUILDING, pageAdd_moveBlink, true},
        {NOTIFY_QUEST_010_BUY_DIESEL, pageAdd_add16Blink, true, [] { return pageAdd_add[16]; }, entry},
        {NOTIFY_QUEST_011_DISTRIBUTION, pageAdd_add18Blink, true, [] { return pageAdd_add[18]; }, entry},
        {NOTIFY_QUEST_022_POWER_120MW, upPanelupprodtowerparentBlink, false,
         [] { return upPanel_up_prod_tower.Parent(); }, card},
        {NOTIFY_QUEST_037_LINE_POWER, upPanelupprodcontrollerBlink, false,
         [] { return upPanel_up_controller_prod.Parent(); }, card},
    };
    for (const Hint& hint : hints) {
        PlayFreely([&](Player& player) {
            SCOPED_TRACE(hint.quest);
            StartQuest(hint.quest);
            PressRowButton(player, hint.quest);
            EXPECT_TRUE(hint.blink);
            if (hint.swelling) {
                // It swells from the 20th tick of the second to the 30th.
                player.WaitUntil([] { return theGame::lasttime2 == 25; }, 2);
                EXPECT_EQ(hint.swelling().Scale(), hint.swollen);
                player.WaitUntil([] { return theGame::lasttime2 == 35; }, 2);
                EXPECT_EQ(hint.swelling().Scale(), (Vec2{1, 1}));
            }
            EXPECT_EQ(theGame::activePage, hint.inPalette ? theGame::PAGE_ADD : theGame::PAGE_MAIN);
            EXPECT_EQ(buttonScript::moveMainInfoPageState, hint.inPalette ? 0 : 1);
            if (hint.inPalette) {
                EXPECT_EQ(buttonScript::moveNotifyState, 0);
            }
            player.Do("back\n wait 1\n back\n wait 1");
            EXPECT_FALSE(hint.blink);
        });
    }
}

TEST(NotificationDrawer, OtherButtonsShowTheClueAndTheAdvice)
{
    PlayFreely([](Player& player) {
        AddElement(NOTIFY_CLUE_001, "CLUE #001", "");
        AddElement(NOTIFY_HARDQUIT, "Remember to exit safely", "");
        PressRowButton(player, NOTIFY_CLUE_001);
        Tap(player, varlist::imageDisplayer);
        EXPECT_FALSE(varlist::imageDisplayer.Active());
        PressRowButton(player, NOTIFY_HARDQUIT);
        player.Expect("popUpText", "using the exit button");
    });
}

TEST(NotificationDrawer, OurButtonCaptionsFollowTheLanguageAndARowsOwnStays)
{
    PlayFreely([](Player& player) {
        varlist::SET_LANGUAGE(3);
        AddElement(NOTIFY_CLUE_001, "CLUE #001", "");
        AddElement(NOTIFY_QUEST_REWARD, "", "reward", 200, "+ 200");
        OpenNotifications(player);
        // A position in this list serves as the row index. RowObject accepts it only once the row
        // has moved from the queue into g_List, so the drawer is opened first.
        const Types types = AllTypes();
        const auto caption = [&](NotifyType type) {
            const scene::Object row = RowObject(static_cast<int>(std::ranges::find(types, type) - types.begin()));
            if (!row.Find("Button").Active())
                Tap(player, row);
            return row.Find("Button/Text");
        };
        const scene::Object clue = caption(NOTIFY_CLUE_001);
        const scene::Object reward = caption(NOTIFY_QUEST_REWARD);
        EXPECT_EQ(clue.GetText(), "ZEIGEN");
        EXPECT_EQ(reward.GetText(), "+ 200");
        // The same two text objects are read again: a change of language has to rewrite a caption
        // already on screen, while the "+ 200" given with the row stays.
        varlist::SET_LANGUAGE(4);
        EXPECT_EQ(clue.GetText(), "VOIR");
        EXPECT_EQ(reward.GetText(), "+ 200");
        // Every type's caption is in the table.
        for (int type = NOTIFY_BLANK; type <= NOTIFY_CLUE_001; ++type)
            EXPECT_FALSE(ui::Words(ButtonLookOf(static_cast<NotifyType>(type)).words).empty()) << type;
    });
}
