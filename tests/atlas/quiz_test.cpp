/*
 * Plays the atlas's flag quiz through taps on a running game, and calls the drawing of questions
 * and flags directly to check its rules. PlayQuiz steers a quiz to a wanted score with the help of
 * RightButton, and the cash it returns is what the reward test compares. The two tests that tap
 * each start on a new device; the last one needs no game, only a seeded random source.
 */
#include "atlas/visit.h"

#include "atlas/flags.h"
#include "driver/screen.h"
#include "grid/economy/money.h"
#include "platform/rng.h"
#include "ui/objects/message_objects.h"

#include <algorithm>
#include <set>

namespace {

using namespace mapScript;
using namespace varlist;
using test::Atlas;
using test::Player;

// Goes from the question's country name to its row, and from the row to the button whose Flag
// child shows that sprite. The text must be the name of a country, since the search for the row
// ends only at a match. If no button shows the flag, the result is the number of buttons.
int RightButton()
{
    int row = 0;
    while (Countries(row).cName != pageWorldMap_panel_quiz_text.GetText())
        ++row;
    const auto showsIt = [row](scene::Object button) { return button.Find("Flag").GetSprite() == FlagOf(row); };
    const auto& buttons = pageWorldMap_panel_quiz_button;
    return static_cast<int>(std::ranges::find_if(buttons, showsIt) - buttons.begin());
}

/// Plays a new quiz to its end, and returns the cash that it brought. Every question gets the right flag as a second
/// tap.
std::uint64_t PlayQuiz(Player& player, int rightAnswers)
{
    // A second tap on button_quiz would bring the map back, so a panel left from the quiz before
    // is closed first.
    if (pageWorldMap_panel_quiz.Active())
        player.Tap(Atlas("QUIZ/Panel/button_exit"));
    player.Tap(Atlas("button_quiz"));
    const std::uint64_t cash = theGame::playerCash;
    for (int question = 1; question <= MAX_QUIZ; ++question) {
        EXPECT_EQ(pageWorldMap_panel_quiz_text2.GetText(), std::to_string(question) + "/25");
        const int right = RightButton();
        // With rightAnswers at 20, questions 1 to 20 get the right button twice; 21 to 25 get its
        // neighbour, wrapping round after the last button, and then the right one. That second tap
        // must not earn anything.
        for (const int button : {question <= rightAnswers ? right : (right + 1) % MAX_QUIZBUTTONSANSWERS, right})
            player.Tap(pageWorldMap_panel_quiz_button.at(button).Path());
        EXPECT_EQ(pageWorldMap_panel_quiz_circleindicator.Position(), pageWorldMap_panel_quiz_button[right].Position());
        if (question < MAX_QUIZ)
            player.Tap(Atlas("QUIZ/Panel/button_next"));
    }
    return theGame::playerCash - cash;
}

TEST(FlagQuiz, PaysForRightAnswersOnceInTwoMinutes)
{
    test::Play([](Player& player) {
        test::OpenAtlas(player);
        EXPECT_EQ(PlayQuiz(player, 0), 0u);
        EXPECT_EQ(PlayQuiz(player, 25), 86u);
        EXPECT_TRUE(pageWorldMap_panel_quiz_text3.GetText().starts_with(
            "25/25 (<b><color=lime>+¢86</color></b>) <size=28>in "));

        // The 86 was paid moments ago, so another perfect quiz brings nothing.
        EXPECT_EQ(PlayQuiz(player, 25), 0u);
        player.Wait(2);
        player.Expect("notice", "One reward per 2");
        player.Wait(120);
        EXPECT_EQ(PlayQuiz(player, 20), 69u);
    });
}

TEST(FlagQuiz, TakesThePlaceOfTheMapAndItsPanels)
{
    test::Play([](Player& player) {
        test::OpenAtlas(player);
        player.Tap(Atlas("button_layers"));
        player.Tap(Atlas("button_quiz"));
        // While the quiz is open, neither this tap nor the drag may reach what lies behind it: the
        // layers stay closed and the map does not move.
        player.Tap(Atlas("button_layers"));
        player.Drag(Atlas("QUIZ/Panel/Card"), {100, 0}, 0.2);
        EXPECT_FALSE(pageWorldMap_panel_layers.Active() || pageWorldMap_panel_map.Active());
        player.Tap(Atlas("button_quiz"));
        EXPECT_TRUE(pageWorldMap_panel_map.Active());
        EXPECT_EQ(pageWorldMap_panel_map.Position(), Vec2{});
    });
}

TEST(FlagQuiz, NeverRepeatsACountryOrOffersTwoFlagsThatLookAlike)
{
    // With a fixed seed the draws are the same in each run, which the exact list of unseen rows at
    // the end depends on.
    rng::Seed(1);
    std::set<int> seen;
    for (int quiz = 0; quiz < 400; ++quiz) {
        std::set<int> asked;
        for (const Question& question : DrawQuestions()) {
            ASSERT_TRUE(asked.insert(question.row).second);
            const auto flags = DrawFlags(question);
            const std::set<int> shown(flags.begin(), flags.end());
            ASSERT_EQ(shown.size(), flags.size());
            ASSERT_EQ(flags.at(question.button), question.row);
            // Rows whose flags are hard to tell apart: one of a pair may be offered, but not both
            // for the same question.
            for (const auto& [a, b] : {std::pair{86, 87}, {166, 82}, {113, 55}, {184, 81}})
                ASSERT_FALSE(shown.contains(a) && shown.contains(b));
            seen.insert(flags.begin(), flags.end());
        }
    }
    std::vector<int> unseen;
    for (int row = 0; row < MAX_ELEMENTS; ++row) {
        if (!seen.contains(row))
            unseen.push_back(row);
    }
    // These rows turned up in none of the 400 quizzes, neither as answer nor as wrong choice. The
    // list is ascending because the loop collects it by row.
    EXPECT_EQ(unseen, (std::vector{14, 70, 181, 209, 210}));
}

} // namespace
