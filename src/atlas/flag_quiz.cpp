/*
 * Runs the flag quiz: draws the questions, marks each answer and pays for the right ones at the
 * end. quiz_count is both the number of answers given and the index of the next question.
 * ExpandQuiz starts a round, then OnClickQuizButton and QuizButtonNext take turns until the last
 * answer leads to FinishQuiz.
 */
#include "atlas/flag_quiz.h"

#include "atlas/atlas_objects.h"
#include "atlas/atlas_page.h"
#include "atlas/country_board.h"
#include "atlas/flags.h"
#include "base/date.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "platform/clocks.h"
#include "ui/format.h"
#include "ui/messages/notice.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace mapScript {
namespace {

using namespace varlist;
using theGame::Sound;

constexpr int MINUTES_BETWEEN_REWARDS = 2;
constexpr int NOTICE_SECONDS = 4;

std::array<Question, MAX_QUIZ> quiz_answers;
/// The questions answered so far, and how many of them rightly.
int quiz_count = 0;
int rightAnswers = 0;
/// The real time at which the quiz began.
double quizTotalRealTime = 0;

void PrintNextQuiz()
{
    const Question& question = quiz_answers.at(quiz_count);
    pageWorldMap_panel_quiz_text.SetText(Countries(question.row).cName);
    pageWorldMap_panel_quiz_text2.SetText(fmt::format("{}/{}", quiz_count + 1, MAX_QUIZ));
    pageWorldMap_panel_quiz_bar.SetValue(static_cast<float>(quiz_count + 1) / MAX_QUIZ);
    const auto rows = DrawFlags(question);
    for (std::size_t i = 0; i < rows.size(); ++i)
        pageWorldMap_panel_quiz_button.at(i).Find("Flag").SetSprite(FlagOf(rows[i]));
    pageWorldMap_panel_quiz_circleindicator.Hide();
    pageWorldMap_panel_quiz_missindicator.Hide();
    // Hiding this button also unlocks the flags, since OnClickQuizButton ignores clicks while it
    // shows.
    pageWorldMap_panel_quiz_button_next.Hide();
}

void StartQuiz()
{
    quiz_count = 0;
    rightAnswers = 0;
    quiz_answers = DrawQuestions();
    // Needs the count and the questions set above, as it prints the question at quiz_count.
    PrintNextQuiz();
    pageWorldMap_panel_quiz_text3.SetText("");
    quizTotalRealTime = clocks::RealTime();
}

void MarkButton(scene::Object marker, int button)
{
    marker.SetPosition(pageWorldMap_panel_quiz_button.at(button).Position());
    marker.Show();
}

/// Returns the cash that it paid.
std::uint64_t PayReward()
{
    // Tested before the score, so a round finished during the wait brings the notice even with no
    // right answer.
    if (quiz_lastReward > 0) {
        theGame::SendPlayerMessage(fmt::format("One reward per {} minutes", MINUTES_BETWEEN_REWARDS), NOTICE_SECONDS,
                                   false);
        return 0;
    }
    // Returns before the wait is set, so a round without a right answer does not delay the next
    // reward.
    if (rightAnswers == 0)
        return 0;
    const std::uint64_t cash = QuizReward(theGame::GetDailyRewardEarnings(), rightAnswers);
    theGame::AddPlayerCash(cash, false, false);
    Sound(soundCollect);
    // Two minutes make 120 seconds.
    quiz_lastReward = MINUTES_BETWEEN_REWARDS * base::SECONDS_PER_MINUTE;
    return cash;
}

void FinishQuiz()
{
    const std::uint64_t cash = PayReward();
    pageWorldMap_panel_quiz_text3.SetText(
        fmt::format("{}/{} (<b><color=lime>+{}</color></b>) <size=28>in {} sec</size>", rightAnswers, MAX_QUIZ,
                    theGame::FormatPrice(cash), theGame::FormatDecimal(clocks::RealTime() - quizTotalRealTime, 1)));
}

} // namespace

void ExpandQuiz()
{
    // Has to come before the quiz is shown, because ExpandLayers does nothing while the quiz is
    // active and the list would stay open.
    CloseLayers();
    // CloseBoardCountry plays its sound even for a hidden board, hence the test.
    if (pageWorldMap_panel_board.Active())
        CloseBoardCountry();
    const bool show = !pageWorldMap_panel_quiz.Active();
    pageWorldMap_panel_quiz.SetActive(show);
    pageWorldMap_panel_map.SetActive(!show);
    Sound(show ? soundSelect1 : soundSelect2);
    // Each opening begins afresh; closing the quiz midway drops its answers unpaid.
    if (show)
        StartQuiz();
}

void OnClickQuizButton(int button)
{
    // A visible Next button means that this question is answered. After the last question that
    // button stays hidden, so the count has to stop further clicks.
    if (pageWorldMap_panel_quiz_button_next.Active() || quiz_count >= MAX_QUIZ)
        return;
    const int rightButton = quiz_answers.at(quiz_count).button;
    MarkButton(pageWorldMap_panel_quiz_circleindicator, rightButton);
    if (button == rightButton) {
        ++rightAnswers;
        Sound(soundLoad);
    } else {
        MarkButton(pageWorldMap_panel_quiz_missindicator, button);
        Sound(soundSelect2);
    }
    // From here the count points at the next question, while the answered one stays on screen
    // until Next is pressed.
    if (++quiz_count < MAX_QUIZ)
        pageWorldMap_panel_quiz_button_next.Show();
    else
        FinishQuiz();
}

void QuizButtonNext()
{
    if (quiz_count >= MAX_QUIZ)
        return;
    PrintNextQuiz();
    Sound(soundSelect1);
}

} // namespace mapScript
