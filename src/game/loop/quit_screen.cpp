/*
 * Plays a countdown of 40 frames over the covered game and reports how the exit save went.
 * BeginQuitScreen sets holdUpdate, after which the frame loop calls StepQuitScreen in place of
 * input and ticks. Saved values scroll by at random until 10 frames are left, then a summary
 * replaces them, and the last frame ends the application unless gameQuittinBlockQuit is set. It
 * has to begin after the save, because it reads the results that the save leaves in shared
 * variables.
 */
#include "game/loop/quit_screen.h"

#include "base/percent.h"
#include "base/utf8.h"
#include "game/loop/curtain.h"
#include "game/loop/frame_loop.h"
#include "game/loop/pause_quit.h"
#include "grid/colors.h"
#include "persistence/online/online_backup.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/local_backup.h"
#include "persistence/save/save_keys.h"
#include "persistence/save/save_writer.h"
#include "platform/host.h"
#include "platform/rng.h"
#include "ui/format.h"
#include "ui/messages/notice.h"
#include "ui/objects/screen_objects.h"
#include "ui/sprites.h"

#include <fmt/core.h>

#include <algorithm>

namespace theGame {
namespace {

using namespace varlist;

constexpr int QUIT_FRAMES = 40;
constexpr int SUMMARY_FRAME = 10;
constexpr float COVER_ALPHA = 0.9f;
constexpr int PATH_TAIL_LENGTH = 13;
constexpr double BYTES_PER_KILOBYTE = 1024;
/// As many as the console below the panel holds.
constexpr int CONSOLE_LINES = 17;

/// Frames left.
int applicationQuit = 0;
int linesShown = 0;

/// The values scroll through the console below the panel, the newest at the bottom.
void ShowInConsole(const std::string& line)
{
    std::string text = debugText.GetText() + line + "\n";
    // The search starts at the final newline and steps back one line at a time. With 18 lines, 17
    // steps end on the newline of the first, which is then cut off; with 17 or fewer the search
    // runs out and nothing is cut. A start of 0 needs its own case, because start - 1 would wrap
    // around.
    std::size_t start = text.size() - 1;
    for (int kept = 0; kept < CONSOLE_LINES && start != std::string::npos; ++kept)
        start = start == 0 ? std::string::npos : text.rfind('\n', start - 1);
    if (start != std::string::npos)
        text.erase(0, start + 1);
    debugText.SetText(std::move(text));
}

void ShowRandomSavedValue()
{
    if (applicationQuitList.empty())
        return;
    const auto line = applicationQuitList.begin() + rng::Range(0, static_cast<int>(applicationQuitList.size()));
    // Shown before it is erased, since erasing invalidates the iterator. What remains in the list
    // is the second number of the summary.
    ShowInConsole(*line);
    applicationQuitList.erase(line);
    ++linesShown;
}

std::string ShortBackupPath()
{
    // A path of 20 characters has an excess of 7 and is shown as three dots and its last 13
    // characters.
    const int excess = utf8::Length(BACKUP_PATH) - PATH_TAIL_LENGTH;
    return excess > 0 ? "..." + utf8::Substring(BACKUP_PATH, excess) : BACKUP_PATH;
}

bool IsBackupVerified()
{
    return backupSize > 0 && PrefsCache::GetInt(GetBackupSpecialKeySuccess()) == 1;
}

bool HasSaved()
{
    // A size of -1 stands for a skipped backup and does not spoil the result. The 0 that
    // SaveForExit sets does, unless the save replaces it.
    const bool backupSkipped = backupSize == -1;
    return lastSaveAllExecutedProperly && (backupSkipped || IsBackupVerified());
}

std::string SaveStatus()
{
    // Tested first, so that a failed save is not hidden behind the message of an orderly shutdown.
    if (!HasSaved())
        return "<color=red>ERROR!</color>";
    if (!gameQuittinString.empty())
        return gameQuittinString;
    if (backupImported && IsBackupVerified())
        return fmt::format("BACKUP LOADED ({} bytes)", importedBackupLength);
    return "OK";
}

void ShowSummary()
{
    const std::string status = SaveStatus();
    const double kilobytes = static_cast<double>(std::max<std::int64_t>(backupSize, 0)) / BYTES_PER_KILOBYTE;
    debugText.SetText(fmt::format("{} + {} + /{}/\n{}kB >> {}\n\n \n \n ** {} ** \n \n \n", linesShown,
                                  applicationQuitList.size(), applicationQuitListtempint2, FormatDecimal(kilobytes, 1),
                                  ShortBackupPath(), status));

    const bool allWell = HasSaved() && !gameQuittinBlockQuit;
    background_quit_icon.SetSprite(GetSprite(allWell ? "icons/check_circle" : "icons/warning"));
    background_quit_icon.SetColor(allWell ? color_green_cash : colors::RED);
    background_quit_status.SetText(status);
    closeApp.SetActive(gameQuittinBlockQuit);
}

} // namespace

void BeginQuitScreen()
{
    applicationQuit = QUIT_FRAMES;
    holdUpdate = true;
    debugText.SetText("");
    debugText.Show();
    DiscardNotice();
    for (const scene::Object inTheWay : {diskNode, mainText, background_text})
        inTheWay.Hide();
    background.SetColor(CURTAIN_COLOR.WithAlpha(COVER_ALPHA));
    background.Show();
    background_quit.Show();
}

void StepQuitScreen()
{
    // The count rests at 0, so a blocked quit leaves the summary standing.
    if (applicationQuit <= 0)
        return;
    --applicationQuit;
    // The line counts towards the summary, not the end: 39 frames left give 1 of 30, and 10 left
    // give 30 of 30.
    background_quit_line.SetValue(base::WholePercent(QUIT_FRAMES - applicationQuit, QUIT_FRAMES - SUMMARY_FRAME));
    if (applicationQuit > SUMMARY_FRAME)
        ShowRandomSavedValue();
    else if (applicationQuit == SUMMARY_FRAME)
        ShowSummary();
    else if (applicationQuit == 0 && !gameQuittinBlockQuit)
        host::Quit();
}

} // namespace theGame
