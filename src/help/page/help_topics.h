// The list of help topics and the text of the open one.
#pragma once

namespace theGame {

/// Labels the topic buttons and the sunlight setting in the current language.
void BuildHelpContentButtons();

} // namespace theGame

namespace buttonScript {

inline constexpr int HELP_TOPIC_NONE = -1;
inline constexpr int HELP_TOPIC_CONTROLLER = 1;
inline constexpr int HELP_TOPIC_CREDITS = 7;

/// Opens topic 0..7, or closes the open one with HELP_TOPIC_NONE.
void SelectHelpContentButton(int idx);

/// Shows a topic whichever view of the help page was open before.
void ShowHelpTopic(int idx);

} // namespace buttonScript
