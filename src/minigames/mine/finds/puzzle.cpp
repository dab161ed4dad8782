/*
 * Runs one puzzle at a time, and math_idx tells whether one is open. ShowMath draws a sum and
 * locks the answers, PuzzleSecond unlocks them, and StepPuzzle counts the time down. A correct
 * answer turns the cell into a prize; any accepted answer, or running out of time, leads to
 * EndMath.
 */
#include "minigames/mine/finds/puzzle.h"

#include "minigames/mine/mine_grid.h"
#include "minigames/mine/mine_stats.h"
#include "minigames/mine/shaft_view.h"
#include "platform/rng.h"
#include "ui/sound.h"

#include <fmt/core.h>

using namespace theGame;
using namespace varlist;

namespace mineScript {
namespace {

constexpr float MATH_TIME = 5;
constexpr int MATH_STEPS = 250;
constexpr int ANSWER_LOCK_SECONDS = 2;
constexpr int LEAST_FIRST_TERM = 30;
constexpr int MOST_FIRST_TERM = 89;
constexpr int LEAST_SECOND_TERM = 11;
constexpr int MOST_SECOND_TERM = 24;
/// One wrong answer is off by this, as after a slip in carrying; the other by less.
constexpr int CARRY = 10;
constexpr std::array PRIZES{CELL_TYPE_CHEST, CELL_TYPE_CHEST2, CELL_TYPE_BOOSTER, CELL_TYPE_TIME};

std::optional<int> math_idx;
int math_correct = 0;
int math_timer = 0;
int math_answer_cooldown = 0;

// Sets the countdown and the buttons together, so they cannot disagree; 0 unlocks.
void LockAnswers(int seconds)
{
    math_answer_cooldown = seconds;
    for (const scene::Object button : pageMine_math_button)
        button.SetInteractable(seconds == 0);
}

void ShowTimeLeft()
{
    pageMine_math_bar.SetValue(static_cast<float>(math_timer) / MATH_STEPS);
}

} // namespace

Sum DrawSum()
{
    const int a = rng::Range(LEAST_FIRST_TERM, MOST_FIRST_TERM + 1);
    const int b = rng::Range(LEAST_SECOND_TERM, MOST_SECOND_TERM + 1);
    const bool minus = rng::Range(0, 2) == 0;
    // Never negative, as the smallest difference is 30 - 24 = 6.
    const int result = minus ? a - b : a + b;

    // Lies at most 9 from the result, so it cannot equal the other wrong answer, which is 10 away.
    // It is redrawn if it hits the result, falls below zero or repeats the first term. For 84 - 17
    // = 67, it lies between 58 and 76.
    int nearMiss = 0;
    do
        nearMiss = result + rng::Range(1 - CARRY, CARRY);
    while (nearMiss == result || nearMiss < 0 || nearMiss == a);

    Sum sum{.question = fmt::format("{} {} {} = ?", a, minus ? '-' : '+', b),
            .correct = rng::Range(0, PAGE_MINE_ANSWERS)};
    // Filling first leaves the near miss wherever the next two lines do not write.
    sum.answers.fill(nearMiss);
    sum.answers[sum.correct] = result;
    // The offset is at least 1 and less than the number of answers, so after wrapping round it
    // never lands on the correct place.
    sum.answers[(sum.correct + rng::Range(1, PAGE_MINE_ANSWERS)) % PAGE_MINE_ANSWERS] = result + CARRY;
    return sum;
}

std::optional<int> PuzzleCell()
{
    return math_idx;
}

void ShowMath(int idx)
{
    const Sum sum = DrawSum();
    math_idx = idx;
    math_correct = sum.correct;
    math_timer = MATH_STEPS;
    ++pagemine_cyantotal;

    pageMine_math_text.SetText(sum.question);
    for (int answer = 0; answer < PAGE_MINE_ANSWERS; ++answer)
        pageMine_math_button_text[answer].SetText(std::to_string(sum.answers[answer]));
    LockAnswers(ANSWER_LOCK_SECONDS);
    ShowTimeLeft();
    pageMine_math.Show();
    Sound(soundMath);
}

void MathClickButton(int answer)
{
    if (!math_idx || math_answer_cooldown > 0)
        return;
    if (answer == math_correct) {
        // The prize must be in the cell before RevealCell opens it; the four kinds are equally
        // likely.
        SetCellVar(*math_idx, PRIZES[rng::Range(0, PRIZES.size())]);
        RevealCell(*math_idx);
        ++pagemine_cyancorrect;
        GenerateStats();
    } else {
        Sound(soundError);
    }
    EndMath();
}

void EndMath()
{
    // Makes a second call harmless, since answering, expiry and outside callers can all end a
    // puzzle.
    if (!math_idx)
        return;
    math_idx.reset();
    pageMine_math.Hide();
    // Skips the rest of the ticking, to the clip's closing note.
    if (soundMath.IsPlaying() && soundMath.Position() < MATH_TIME)
        soundMath.SetPosition(MATH_TIME);
}

void StepPuzzle()
{
    if (!math_idx)
        return;
    --math_timer;
    ShowTimeLeft();
    // Running out of time closes the puzzle without the error sound of a wrong answer.
    if (math_timer == 0)
        EndMath();
}

void PuzzleSecond()
{
    if (math_answer_cooldown > 0)
        LockAnswers(math_answer_cooldown - 1);
}

} // namespace mineScript
