/*
 * Checks when a level counts as passed, what a failed or passed check does to the counters of its
 * period, and what the level page then shows and allows. The tests work on global game state, so
 * they run inside a game that starts on an empty grid. PassLevel is the shared way to a level-up:
 * it sets the level, sells exactly the required energy and runs the check, after which the page
 * texts can be read at once.
 */
#include "grid_game.h"

#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/progress/level.h"
#include "grid/report/level_up_page.h"
#include "notify/levelup/day_reports.h"
#include "ui/lang/languages.h"
#include "ui/navigation/pages.h"

#include <gmock/gmock.h>

using namespace theGame;
using namespace test;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr std::uint64_t FIRST_TARGET_WH = 3'960'000'000;

std::string LevelPageText()
{
    return PlainText(varlist::pageReportLvlUp_text2);
}

// The ASSERT ends only this helper when it fails. The calling test goes on and fails at its own
// expectations.
void PassLevel(int level)
{
    playerLvl = level;
    UpdateGlobalVariables();
    // The requirement is in kWh and the sold energy in Wh. It is read after UpdateGlobalVariables,
    // so that it belongs to the level just set.
    lvlup_soldEnergyWh = powerLineRequiredDailyPowerkWh * KILO;
    ASSERT_TRUE(LvlUpNextDay(false));
}

} // namespace

TEST(LevelCheck, PassesExactlyAtBothLimits)
{
    PlayOnEmptyGrid([](Player&) {
        const auto passes = [](std::uint64_t soldWh, std::uint64_t co2) {
            lvlup_soldEnergyWh = soldWh;
            lvlup_co2 = co2;
            return AreLevelTargetsMet();
        };
        // The CO2 limit is 1980 kg per MWh, and a fraction above it still passes: 1981 * 3960 - 1
        // over 3960 MWh is just below 1981, and one more makes it 1981.
        EXPECT_TRUE(passes(FIRST_TARGET_WH, std::uint64_t{1981} * 3960 - 1));
        EXPECT_FALSE(passes(FIRST_TARGET_WH, std::uint64_t{1981} * 3960));
        EXPECT_FALSE(passes(FIRST_TARGET_WH - 1, 0));
    });
}

TEST(LevelCheck, AFailedOneClosesThePeriodOnlyWhenItIsDue)
{
    PlayOnEmptyGrid([](Player&) {
        lvlup_soldEnergyWh = 259'170'000;
        EXPECT_FALSE(LvlUpNextDay(false));
        saveDateOnEraseLvlUpVariables = "2001-01-01 00:00:00";
        EXPECT_FALSE(LvlUpNextDay(true));
        EXPECT_EQ(lvlup_soldEnergyWh, 259'170'000u) << "a new game skips its first check";
        EXPECT_FALSE(show_reportlvlup_page);

        // The second due check counts: it clears the sold energy and fills the page. 259.17 of
        // 3960 MWh is 6.54 %.
        EXPECT_FALSE(LvlUpNextDay(true));
        EXPECT_EQ(lvlup_soldEnergyWh, 0u);
        EXPECT_THAT(LevelPageText(), HasSubstr("1/2\n✗ 259.17MWh / 3.96GWh, 6.54%\n✓ 0.00 / 1980.00 kg CO2/MWh"));
        EXPECT_THAT(helplvlupScript::LoadLastDaysFinalReportStorage().at(0).date, HasSubstr("3/10/2026 "));
    });
}

TEST(LevelCheck, AnEarlyLevelUpIsSavedWithItsPeriodCleared)
{
    Device device;
    device.Run([](Player& player) {
        StartEmptyGrid();
        PassLevel(1);
        player.Kill();
    });
    device.Run([](Player&) {
        EXPECT_EQ(playerLvl, 2);
        EXPECT_EQ(playerCoins, PREMIUM_LVLUP_POINTS);
        EXPECT_EQ(lvlup_soldEnergyWh, 0u);
        EXPECT_EQ(lvlup_startup, 1);
    });
}

TEST(LevelPage, ListsWhatEachLevelBrings)
{
    PlayOnEmptyGrid([](Player&) {
        PassLevel(10);
        EXPECT_THAT(LevelPageText(), HasSubstr("Unlocked \"Raise voltage\""));
        PassLevel(31);
        EXPECT_THAT(LevelPageText(), AllOf(HasSubstr("Unlocked"), HasSubstr("+¢2 000 000 000")));
        // The exact balance also shows that passing level 10 paid no cash.
        EXPECT_EQ(playerCash, 2'000'000'000u);
        PassLevel(35);
        EXPECT_THAT(LevelPageText(), Not(HasSubstr("Unlocked")));
    });
}

TEST(LevelPage, TitlesTheNewLevelNumberFirstInEveryLanguage)
{
    PlayOnEmptyGrid([](Player&) {
        struct Case {
            int language;
            int passed;
            const char* title;
        };
        // Setting 0 is Polish, 1 Russian and 2 English. The title names the level reached, one
        // above the level passed.
        for (const Case& c : {Case{2, 6, "7 LEVEL"}, Case{0, 7, "8 POZIOM"}, Case{1, 8, "9 УРОВЕНЬ"}}) {
            varlist::SET_LANGUAGE(c.language);
            PassLevel(c.passed);
            EXPECT_EQ(PlainText(varlist::pageReportLvlUp_text), c.title);
        }
    });
}

TEST(LevelPage, OpensByItselfHoldsThePlayerAMomentAndLeadsToTheHelp)
{
    PlayOnEmptyGrid([](Player& player) {
        PassLevel(1);
        player.WaitUntil([] { return activePage == PAGE_REPORTLVLUP; }, 7);
        EXPECT_FALSE(varlist::pageReportLvlUp_button_back.Interactable());
        player.Do(R"(wait 3
                     expect pageReportLvlUp/Panel/Text 2 LEVEL
                     expect pageReportLvlUp/Panel/Text2 540 000\n- MAX 1 920kg
                     expect pageReportLvlUp/Panel/Text2 4kV
                     tap pageReportLvlUp/Panel/button_back)");
        player.WaitUntil([] { return activePage == PAGE_HELPLVLUP; }, 3);
    });
}
