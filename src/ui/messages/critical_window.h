#pragma once

#include <string_view>

/// The one window for fatal errors and yes-or-no questions.
namespace theGame {

constexpr int CRITICAL_CLOSED = -1;
constexpr int ERROR_EQ_SAVE_FILE = 1;
constexpr int ERROR_NEGATIVE_CURRENT = 2;
constexpr int QUERY_PERMIT_DELETE = 4;
constexpr int QUERY_PAGEDELETE = 5;
constexpr int QUERY_PAGEMINE_BUYGEMS = 6;
constexpr int QUERY_MAINTENANCE_BUYTECH = 7;
constexpr int QUERY_MAINTENANCE_PREMIUMREPAIR = 8;
constexpr int QUERY_DUMMY = 9;

constexpr int QUERY_WINDOW_STANDARD_FONT_SIZE = 45;

/// Which of the windows above is shown.
inline int critical_error_type = CRITICAL_CLOSED;

/// An error whose left button shuts the game down. `button_text` labels the right button.
void ShowErrorWindow(int idx, std::string_view message, std::string_view button_text, bool hide_right_button,
                     bool let_close_window);

/// A question with YES, which carries out the action that belongs to `idx`, and NO.
void ShowYesNoWindow(int idx, std::string_view message);

/// The general form of a question. Note that the right label comes first.
void ShowQueryWindow(int idx, std::string_view message, std::string_view button_right_text,
                     std::string_view button_left_text, bool prevent_from_escape, bool hide_right_button,
                     bool hide_left_button, int font_size);

void ErrorWindowLeftButton();
/// The right button.
void ErrorWindowDoAction();
/// Closes the window without an answer.
void ErrorWindowEsc();

/// A question is shown that the back key may close.
bool IsEscapableQueryShown();

/// Every tenth tick: blinks the outline of a window that has just opened.
void StepCriticalOutline();

} // namespace theGame
