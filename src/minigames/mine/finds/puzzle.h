// The cyan chest: a sum to solve in five seconds, for another chest.
#pragma once

#include "minigames/mine/mine_objects.h"

#include <array>
#include <optional>
#include <string>

namespace mineScript {

struct Sum {
    std::string question;
    /// All different: the result, the result plus ten, and a near miss.
    std::array<int, varlist::PAGE_MINE_ANSWERS> answers{};
    int correct = 0; ///< the place of the result
};

Sum DrawSum();

/// The cell whose puzzle is shown, if one is.
std::optional<int> PuzzleCell();

/// Shows the puzzle of a cyan chest.
void ShowMath(int idx);
void MathClickButton(int answer);
/// Ends a puzzle that is shown; unsolved, its chest stays empty.
void EndMath();

/// Every step: the time left.
void StepPuzzle();
/// Every second: frees the answers, which start locked against a tap that was meant for the shaft.
void PuzzleSecond();

} // namespace mineScript
