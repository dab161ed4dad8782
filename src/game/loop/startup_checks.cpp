/*
 * Tests whether the disk takes a write, and works out from stored keys how the last run's saves
 * ended. CheckLastSave logs old errors, counts an interrupted save and then looks at the backup.
 * The count must come before the backup, which is compared and repaired only while quitErrors is
 * 0. The same count shortens the time between saves and keeps a pause from saving.
 */
#include "game/loop/startup_checks.h"

#include "base/text.h"
#include "persistence/failure.h"
#include "persistence/log/debug_text.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/local_backup.h"
#include "persistence/save/save_keys.h"
#include "persistence/save/save_writer.h"
#include "platform/files.h"

#include <fmt/core.h>

namespace theGame {
namespace {

constexpr std::string_view PROBE_LINE =
    "#####@@@@#####@@@@#######@@@@#####@@@@#######@@@@#####@@@@#######@@@@#####@@@@##";
constexpr int PROBE_LINES = 64;

/// Where saves get cut short they are made far more often, so that little is lost with each.
constexpr float SECONDS_BETWEEN_RISKY_SAVES = 9.7f;

void LogSavedErrors()
{
    for (const char* key : {"gsaveerror01", "gsaveerror02"}) {
        if (PrefsCache::HasKey(key)) {
            ToLog(fmt::format("[{}] {}", key, PrefsCache::GetString(key)));
            // Deleted once logged, so that the next start does not report the same error again.
            PrefsCache::DeleteKey(key);
        }
    }
}

/// How the last run ended, for the log.
std::string QuitMark()
{
    return fmt::format("{}:{}", PrefsCache::GetInt("quit"), PrefsCache::HasKey("quit") ? "True" : "False");
}

void CountInterruptedSave()
{
    // A marker still present means that the last save was cut short: a stored count of 2 becomes
    // 3. Without one, quitcorrect goes up instead, but only after some interruption has been
    // counted. Nothing here lowers quiterrors, so a start without a marker still gets the short
    // interval.
    quitErrors = PrefsCache::GetInt("quiterrors");
    const int cleanStarts = PrefsCache::GetInt("quitcorrect");
    if (const std::string marker = GetSaveSpecialKeySuccess(); PrefsCache::HasKey(marker)) {
        ToLog(fmt::format("[error] at 0xF6:{}:{}:{{{}/{}}}:{}", PrefsCache::GetInt(marker), QuitMark(), quitErrors,
                          cleanStarts, PrefsCache::GetInt("correctsavetotal")));
        PrefsCache::SetInt("quiterrors", ++quitErrors);
    } else if (quitErrors >= 1) {
        PrefsCache::SetInt("quitcorrect", cleanStarts + 1);
    }
    if (quitErrors >= 1)
        timeBetweenSaves = SECONDS_BETWEEN_RISKY_SAVES;
}

void ReportBackupFault(const BackupResult& result)
{
    // Called with a warning, an issue or both: a warning alone gives 0xB1, both together 0xA0, and
    // an issue alone 0xC2.
    const std::string_view code = !result.issue ? "0xB1" : result.warning ? "0xA0" : "0xC2";
    if (result.repair) {
        AppendDebugText(
            fmt::format("\nsv{} <color=lime>repaired</color> (<color=red>{}</color>)", SAVE_PATH_INDEX, code));
    } else {
        AppendDebugText(
            fmt::format("\nsv{} <color=red>error</color> ({}){}", SAVE_PATH_INDEX, code, result.issue ? "" : ")"));
    }
    ToLog(fmt::format("[error] at 0xF8:{}:{}", result.repair ? "AA" : "BB", code));
}

void RepairFromBackup()
{
    if (IsBackupDamaged())
        return ToLog("[error] at 0xD4:15");
    const BackupResult result = BackupCheck(BackupMode::Repair);
    // A date issue ends the check without a message, even if the result carries a warning or an
    // issue as well.
    if (result.dateIssue)
        return;
    if (result.warning || result.issue)
        ReportBackupFault(result);
    else if (!result.io)
        AppendDebugText(fmt::format("\nsv{} checked ({}B)", SAVE_PATH_INDEX, files::Length(BACKUP_PATH)));
}

void CheckLocalBackup()
{
    const std::string verifiedKey = GetBackupSpecialKeySuccess();
    if (!files::Exists(BACKUP_PATH) || !PrefsCache::HasKey(verifiedKey))
        return;
    // A stored 0 is only logged, along with how the last run ended. A 1 lets the backup be
    // compared, provided no interrupted save has been counted; other values do nothing.
    const int verified = PrefsCache::GetInt(verifiedKey);
    if (verified == 0)
        ToLog("[error] at 0xF4:" + QuitMark());
    else if (verified == 1 && quitErrors == 0)
        RepairFromBackup();
}

} // namespace

void ProbeDisk()
{
    std::string probe;
    for (int line = 0; line < PROBE_LINES; ++line)
        probe += PROBE_LINE;
    try {
        files::WriteAll(files::PathOf("start"), probe);
    } catch (const files::Error& error) {
        // The error text is lowered first, so "Disk full" matches as well. Only this case records
        // a failure, which makes PrepareDevice return false and keeps the game from loading.
        if (base::Contains(base::AsciiLower(error.what()), "disk full"))
            varlist::Failure("Disk Full");
        else
            ToLog(std::string("0xD3: ") + error.what());
    }
}

void CheckLastSave()
{
    LogSavedErrors();
    CountInterruptedSave();
    CheckLocalBackup();
}

} // namespace theGame
