/*
 * Draws the questions and flags of the quiz at random and works out its reward. DrawQuestions
 * picks the rows and the button of each right flag; DrawFlags then fills the other buttons for one
 * question. Both draw through TakeRow and differ in what they count as a clash.
 */
#include "atlas/quiz_rules.h"

#include "atlas/countries.h"
#include "base/numeric.h"
#include "platform/rng.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace mapScript {
namespace {

constexpr float ANSWERS_PER_HOURLY_EARNINGS = 7200;

// The smaller row comes first in each pair, since LookAlike sorts its arguments before the search.
constexpr std::array LOOK_ALIKES{
    std::pair{86, 87},  // the Netherlands, Luxembourg
    std::pair{82, 166}, // Monaco, Indonesia
    std::pair{55, 113}, // Chad, Romania
    std::pair{81, 184}, // France, New Caledonia
};

bool LookAlike(int a, int b)
{
    return a == b || std::ranges::count(LOOK_ALIKES, std::pair{std::min(a, b), std::max(a, b)}) > 0;
}

/// Draws a row with a flag of its own that clashes with none of those taken, and adds it to them.
template <typename Clash>
int TakeRow(std::vector<int>& taken, Clash clash)
{
    // Ends only when a row passes, so enough independent countries must remain that clash with
    // none in `taken`.
    for (;;) {
        const int row = rng::Range(0, MAX_ELEMENTS);
        if (Countries(row).cDependence >= INDEPENDENT &&
            std::ranges::none_of(taken, [&](int other) { return clash(row, other); }))
            return taken.emplace_back(row);
    }
}

} // namespace

std::array<Question, MAX_QUIZ> DrawQuestions()
{
    std::array<Question, MAX_QUIZ> questions;
    std::vector<int> asked;
    for (Question& question : questions)
        question = {TakeRow(asked, std::ranges::equal_to()), rng::Range(0, MAX_QUIZBUTTONSANSWERS)};
    return questions;
}

std::array<int, MAX_QUIZBUTTONSANSWERS> DrawFlags(const Question& question)
{
    std::array<int, MAX_QUIZBUTTONSANSWERS> rows{};
    // Starts with the asked row, so that the wrong flags are checked against the right one too.
    std::vector shown{question.row};
    for (int button = 0; button < MAX_QUIZBUTTONSANSWERS; ++button)
        rows.at(button) = button == question.button ? question.row : TakeRow(shown, LookAlike);
    return rows;
}

std::uint64_t QuizReward(std::uint64_t hourlyEarnings, int rightAnswers)
{
    const auto earnings = static_cast<float>(static_cast<double>(hourlyEarnings));
    // The fraction is dropped: 1000 an hour and 25 right answers give 3.47, paid as 3.
    return base::Trunc<std::uint64_t>(earnings * static_cast<float>(rightAnswers) / ANSWERS_PER_HOURLY_EARNINGS);
}

} // namespace mapScript
