// The atlas's flag quiz.
#pragma once

namespace mapScript {

/// Seconds until the quiz pays again; the one-second timer counts it down.
inline int quiz_lastReward = 0;

/// Starts a new quiz in place of the map, or closes it.
void ExpandQuiz();
/// Answers the question. Only the first answer counts; the last one brings the reward.
void OnClickQuizButton(int button);
void QuizButtonNext();

} // namespace mapScript
