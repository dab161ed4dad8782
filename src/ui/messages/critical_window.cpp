/*
 * Runs the one window that serves both errors and questions. The three opening functions describe
 * it in a `Window`, and `Show` writes that to the scene and records the id and the kind. When a
 * button is pressed, these two values decide what happens: the left one shuts down after an error
 * or answers yes to a question, the right one refuses or does the error's own action. Opening a
 * window replaces the one before, as there is no queue.
 */
#include "ui/messages/critical_window.h"

#include "game/edit/remove_cells.h"
#include "game/input/board_press.h"
#include "game/loop/pause_quit.h"
#include "game/store/element_store.h"
#include "help/page/settings.h"
#include "minigames/mine/gems.h"
#include "notify/maintenance/maintenance_drawer.h"
#include "platform/clocks.h"
#include "platform/scene/widgets.h"
#include "ui/lang/tables.h"
#include "ui/navigation/pages.h"
#include "ui/objects/message_objects.h"
#include "ui/sound.h"

#include <algorithm>
#include <optional>

using namespace varlist;

namespace theGame {
namespace {

constexpr Color QUERY_COLOR{0.067f, 0.3f, 0.76f, 1};
constexpr float QUERY_WINDOW_STANDARD_TEXT_POS = 2.07f;
constexpr float HEIGHT_AROUND_TEXT = 21;
constexpr float MAX_HEIGHT = 80;
constexpr int OUTLINE_STEPS = 8;

bool critical_type_error = false;
int critical_timer = 0;

// A label without a value means a hidden button. The message and labels are views, so their text
// has to live until `Show` has copied it.
struct Window {
    int id;
    bool isError;
    std::string_view message;
    int fontSize;
    std::optional<std::string_view> leftLabel;
    std::optional<std::string_view> rightLabel;
    bool closable;
};

// An empty label is not the same as none: it still gives a visible button, only without words.
std::optional<std::string_view> LabelUnless(bool hidden, std::string_view label)
{
    return hidden ? std::nullopt : std::optional(label);
}

void ShowButtons(const Window& window)
{
    critical_button_left.SetActive(window.leftLabel.has_value());
    critical_button_left_text.SetText(std::string(window.leftLabel.value_or("")));
    // Two buttons stand mirrored about the middle: with the right one at x 12, the left one goes
    // to -12. Alone, it takes the centre.
    critical_button_left.SetX(window.rightLabel ? -critical_button_right.Position().x : 0);
    critical_button_right.SetActive(window.rightLabel.has_value());
    critical_button_right_text.SetText(std::string(window.rightLabel.value_or("")));
    critical_button_right.SetColor(window.isError ? critical_default_rightbutton_color
                                                  : critical_button_left.GetColor());
    critical_button_esc.SetActive(window.closable);
}

void AdjustCriticalWindowSizeDelta()
{
    // Measures the text as it is now, so the message and font size must be set first. A scaled
    // height of 30 gives a window of 51; from 59 upwards it stays at 80.
    const float textHeight = cricical_text.Size().y * cricical_text.Scale().y;
    critical.SetHeight(std::min(textHeight + HEIGHT_AROUND_TEXT, MAX_HEIGHT));
}

/// Sets everything, so that no window inherits anything from the one before.
void Show(const Window& window)
{
    // Kept for the button handlers, which get no argument to tell them which window was answered.
    critical_error_type = window.id;
    critical_type_error = window.isError;
    critical.SetColor(window.isError ? critical_default_background_color : QUERY_COLOR);
    critical_DummyText.SetText(window.isError ? "Error" : "");
    critical.Find("Sale").Hide();

    const bool hasButtons = window.leftLabel || window.rightLabel;
    cricical_text.SetText(std::string(window.message));
    cricical_text.Text().fontSize = static_cast<float>(window.fontSize);
    cricical_text.SetY(hasButtons ? QUERY_WINDOW_STANDARD_TEXT_POS : -QUERY_WINDOW_STANDARD_TEXT_POS);
    ShowButtons(window);
    AdjustCriticalWindowSizeDelta();

    // Starts the blinking of the outline, which `StepCriticalOutline` carries on.
    critical_timer = OUTLINE_STEPS;
    critical.Outline().enabled = true;
    critical.Show();
}

void ShutDown()
{
    CrashGame("SHUTTING DOWN by SYSTEM", false);
}

void ApproveDeletion()
{
    // The question belongs to the delete page; a yes given after that page has gone deletes
    // nothing.
    if (activePage != PAGE_DELETE)
        return;
    buttonScript::timeSinceLastDeleteApprove = clocks::RealTime();
    buttonScript::FinishDeleteCell(true);
    // The window closed as the deletion began; its sound would only blur the deletion's own.
    soundSelect2.Stop();
}

// Handles the left button of questions. An id without a case needs no action beyond the closing
// that has already happened.
void AnswerYes(int question)
{
    switch (question) {
    case QUERY_PERMIT_DELETE:
        quickaccess = QUICKACCESS_ON;
        break;
    case QUERY_PAGEDELETE:
        ApproveDeletion();
        break;
    case QUERY_PAGEMINE_BUYGEMS:
        mineScript::BuyGem();
        break;
    case QUERY_MAINTENANCE_BUYTECH:
        maintenanceScript::AddTechDepart();
        break;
    case QUERY_MAINTENANCE_PREMIUMREPAIR:
        maintenanceScript::PremiumRepair();
        break;
    default:
        break;
    }
}

} // namespace

// The left button is present in each error window and shuts the game down; only the right one can
// be hidden or named by the caller.
void ShowErrorWindow(int idx, std::string_view message, std::string_view button_text, bool hide_right_button,
                     bool let_close_window)
{
    Show({.id = idx,
          .isError = true,
          .message = message,
          .fontSize = QUERY_WINDOW_STANDARD_FONT_SIZE,
          .leftLabel = "Restart game",
          .rightLabel = LabelUnless(hide_right_button, button_text),
          .closable = let_close_window});
}

// The right button's text comes before the left one's, and `prevent_from_escape` is the reverse of
// `closable`.
void ShowQueryWindow(int idx, std::string_view message, std::string_view button_right_text,
                     std::string_view button_left_text, bool prevent_from_escape, bool hide_right_button,
                     bool hide_left_button, int font_size)
{
    Show({.id = idx,
          .isError = false,
          .message = message,
          .fontSize = font_size,
          .leftLabel = LabelUnless(hide_left_button, button_left_text),
          .rightLabel = LabelUnless(hide_right_button, button_right_text),
          .closable = !prevent_from_escape});
}

// No goes to the right and yes to the left, matching `ErrorWindowLeftButton`, which leads to
// `AnswerYes`.
void ShowYesNoWindow(int idx, std::string_view message)
{
    ShowQueryWindow(idx, message, G_LANG[G_LANG_NO], G_LANG[G_LANG_YES], false, false, false,
                    QUERY_WINDOW_STANDARD_FONT_SIZE);
}

void ErrorWindowLeftButton()
{
    // Closing comes first: the action's own sound then takes over, and a window that it opens stays open.
    const int window = critical_error_type;
    // Resets the id, hence the copy above, but not `critical_type_error`, which the next test
    // still reads.
    ErrorWindowEsc();
    if (critical_type_error)
        ShutDown();
    else
        AnswerYes(window);
}

// For ids other than these two, the right button just closes the window.
void ErrorWindowDoAction()
{
    const int window = critical_error_type;
    ErrorWindowEsc();
    if (window == QUERY_PERMIT_DELETE) {
        quickaccess = QUICKACCESS_OFF;
    } else if (window == ERROR_EQ_SAVE_FILE) {
        // Has to come before the shutdown, so that the damaged file is dealt with while the game
        // still runs.
        eqScript::DiscardDamagedFile();
        ShutDown();
    }
}

// Shared by both buttons, so whatever is added here also happens before each of their actions.
void ErrorWindowEsc()
{
    critical_error_type = CRITICAL_CLOSED;
    critical.Hide();
    Sound(soundSelect2);
    triggerignoreframe = true;
    DeClick();
}

// Errors are left out even when they can be closed, and so is a question whose close button is
// hidden.
bool IsEscapableQueryShown()
{
    return critical.Active() && !critical_type_error && critical_button_esc.Active();
}

void StepCriticalOutline()
{
    // The test uses the count before it is lowered: 8 turns the outline on, 7 off, and so on down
    // to 1, which leaves it off. While the window is hidden the count stands still.
    if (critical_timer > 0 && critical.Active())
        critical.Outline().enabled = critical_timer-- % 2 == 0;
}

} // namespace theGame
