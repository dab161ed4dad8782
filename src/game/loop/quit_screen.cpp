#include "game/loop/quit_screen.h"

#include "base/text.h"
#include "base/utf8.h"
#include "game/loop/curtain.h"
#include "game/loop/frame_loop.h"
#include "game/loop/pause_quit.h"
#include "persistence/log/debug_text.h"
#include "persistence/online/online_backup.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/local_backup.h"
#include "persistence/save/save_keys.h"
#include "persistence/save/save_writer.h"
#include "platform/host.h"
#include "platform/rng.h"
#include "ui/objects/screen_objects.h"

#include <algorithm>
#include <fmt/core.h>

namespace theGame {
namespace {

constexpr int QUIT_FRAMES = 40;
constexpr int SUMMARY_FRAME = 10;
constexpr float COVER_ALPHA = 0.9f;
constexpr int PATH_TAIL_LENGTH = 13;

/// Frames left.
int applicationQuit = 0;
int linesShown = 0;

void ShowRandomSavedValue()
{
    if (applicationQuitList.empty())
        return;
    const auto line = applicationQuitList.begin() + rng::Range(0, static_cast<int>(applicationQuitList.size()));
    AppendDebugText(*line + "\n");
    applicationQuitList.erase(line);
    ++linesShown;
}

std::string ShortBackupPath()
{
    const int excess = utf8::Length(BACKUP_PATH) - PATH_TAIL_LENGTH;
    return excess > 0 ? "..." + utf8::Substring(BACKUP_PATH, excess) : BACKUP_PATH;
}

std::string SaveStatus()
{
    const bool backupSkipped = backupSize == -1;
    const bool backupVerified = backupSize > 0 && PrefsCache::GetInt(GetBackupSpecialKeySuccess()) == 1;
    if (!lastSaveAllExecutedProperly || !(backupSkipped || backupVerified))
        return "<color=red>ERROR!</color>";
    if (!gameQuittinString.empty())
        return gameQuittinString;
    if (backupImported && backupVerified)
        return fmt::format("BACKUP LOADED ({} bytes)", importedBackupLength);
    return "OK";
}

void ShowSummary()
{
    const double kilobytes = static_cast<double>(std::max<std::int64_t>(backupSize, 0)) / 1024;
    varlist::debugText.SetText(fmt::format("{} + {} + /{}/\n{}kB >> {}\n\n \n \n ** {} ** \n \n \n", linesShown,
                                           applicationQuitList.size(), applicationQuitListtempint2,
                                           base::Fixed(kilobytes, 1), ShortBackupPath(), SaveStatus()));
}

} // namespace

void BeginQuitScreen()
{
    applicationQuit = QUIT_FRAMES;
    holdUpdate = true;
    varlist::debugText.SetText("");
    varlist::debugText.Show();
    varlist::diskNode.Hide();
    varlist::background.Show();
    varlist::background.SetColor(CURTAIN_COLOR.WithAlpha(COVER_ALPHA));
    varlist::mainText.Hide();
}

void StepQuitScreen()
{
    if (applicationQuit <= 0)
        return;
    --applicationQuit;
    if (applicationQuit > SUMMARY_FRAME)
        ShowRandomSavedValue();
    else if (applicationQuit == SUMMARY_FRAME)
        ShowSummary();
    else if (applicationQuit == 0 && !gameQuittinBlockQuit)
        host::Quit();
}

} // namespace theGame
