// What the flag quiz asks and what it pays.
#pragma once

#include <array>
#include <cstdint>

namespace mapScript {

constexpr int MAX_QUIZ = 25;
constexpr int MAX_QUIZBUTTONSANSWERS = 4;

struct Question {
    int row = 0;    ///< the country asked for
    int button = 0; ///< where its flag is
};

/// No country is asked for twice.
std::array<Question, MAX_QUIZ> DrawQuestions();

/// The rows whose flags the buttons show. No two of them look alike.
std::array<int, MAX_QUIZBUTTONSANSWERS> DrawFlags(const Question& question);

/// Each right answer pays what the grid earns in half a second.
std::uint64_t QuizReward(std::uint64_t hourlyEarnings, int rightAnswers);

} // namespace mapScript
