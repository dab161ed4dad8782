/*
 * Moves a save slot to the web service and back, and keeps the export window's list of codes. An
 * export saves with the price deducted, verifies the local backup, uploads it and charges the
 * player once the service accepts. An import fetches the text for a code, replays it into an empty
 * slot and quits the game. Replies arrive after the sending function has returned, so what the
 * handlers need travels in the lambdas. SendCorrection undoes the service's side when the charge
 * or the replay fails.
 */
#include "persistence/online/online_backup.h"

#include "base/utf8.h"
#include "game/loop/pause_quit.h"
#include "grid/constants.h"
#include "grid/economy/money.h"
#include "grid/progress/day.h"
#include "grid/progress/level.h"
#include "help/page/export_window.h"
#include "help/page/help_page_objects.h"
#include "persistence/installation_id.h"
#include "persistence/log/error_log.h"
#include "persistence/online/backup_codec.h"
#include "persistence/online/service_settings.h"
#include "persistence/online/web_request.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/local_backup.h"
#include "persistence/save/save_slots.h"
#include "persistence/save/save_writer.h"
#include "platform/files.h"
#include "platform/rng.h"
#include "platform/scene/widgets.h"
#include "ui/lang/tables.h"
#include "ui/messages/notice.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace theGame {
namespace {

using myWebRequest::Reply;

/// Keeps the spinner up long enough for the player to see that something was done.
constexpr int HOLD_OFF_MILLISECONDS = 2500;
constexpr int MAX_STORED_CODES = 100;
/// A reply of about this length is a status and not a backup.
constexpr int STATUS_LENGTH = 10;

constexpr int TEXT_CHOOSE_EMPTY_SLOT = 122;
constexpr int TEXT_UNKNOWN_CODE = 123;
constexpr int TEXT_CODE_USED = 124;

void Refuse(int textId)
{
    constexpr int SECONDS = 4;
    SendPlayerMessage(varlist::G_LANG[textId], SECONDS, /*error=*/true);
}

void ComplainOfConnection()
{
    SendPlayerError("Unable to connect to the database");
}

void ComplainOfError(std::string_view activity, std::string_view code)
{
    SendPlayerError(fmt::format("An error occurred while {} the save ({}).", activity, code));
}

bool IsServiceFree()
{
    // Looks at the spinner and not at the kind of request, so anything that shows it blocks a new
    // export or import.
    if (myWebRequest::SpinnerShown())
        SendPlayerError("Operation in progress.");
    return !myWebRequest::SpinnerShown();
}

std::string ServicePath(std::string_view mode)
{
    return fmt::format("{}?mode={}", service::BackupScript(), mode);
}

/// Takes back what the service did for an export or import that did not come off.
void SendCorrection(std::string_view mode, const http::Form& form, const std::string& errorCode)
{
    const auto onReply = [errorCode](const Reply& reply) {
        if (reply.text != "1")
            ToLog("[error] at " + errorCode + ":02");
    };
    myWebRequest::SendRequest(
        {.path = ServicePath(mode), .form = form, .RequestSuccess = onReply, .RequestFailed = [errorCode] {
             ToLog("[error] at " + errorCode + ":01");
         }});
}

std::string NewBackupCode()
{
    std::string code;
    for (int i = 0; i < BACKUP_CODE_LENGTH; ++i)
        code += standardChars.at(rng::Range(0, static_cast<int>(standardChars.size())));
    return code;
}

/// The backup has to show its price as paid, or importing it would give the points back.
void SaveWithPricePaid()
{
    // The coins are lowered just while SaveAll runs: if the price were 20, a player with 50 would
    // have 30 in the save and still 50 in memory until the service accepts.
    playerCoins -= BACKUP_PRICE;
    SaveAll();
    playerCoins += BACKUP_PRICE;
    BackupSave();
}

/// The last save shows points as spent that the player still has.
void SaveWithPriceReturned()
{
    if (IsPageAllowsToSave(activePage))
        SaveAll();
}

std::optional<std::string> ReadVerifiedBackup()
{
    if (!files::Exists(BACKUP_PATH)) {
        ToLog("[error] at 0xD4:01:A0");
        return std::nullopt;
    }
    // A backup that fails the check is deleted as well as refused; the caller gets the same empty
    // result as for a missing file.
    if (BackupCheck(BackupMode::Verify).Failed()) {
        files::Delete(BACKUP_PATH);
        ToLog("[error] at 0xD4:01:A1");
        return std::nullopt;
    }
    return files::ReadAll(BACKUP_PATH);
}

void OnBackupExportReply(const std::string& reply, const http::Form& form)
{
    if (reply != "1") {
        ComplainOfError("exporting", "0xA2");
        ToLog("[error] at 0xF5:A0" + (utf8::Length(reply) > STATUS_LENGTH ? "" : ":'" + reply + "'"));
        SaveWithPriceReturned();
    } else if (CheckPremiumPoints(BACKUP_PRICE)) {
        // The condition above checks the points a second time, because the player may have spent
        // them while the request was under way.
        SubtractPlayerCoins(BACKUP_PRICE);
        Sound(varlist::soundBuy2);
        GetBackupListFromServer(/*loadpopup=*/true);
    } else {
        SendCorrection("deactive", form, "0xF5:A6");
        ToLog("[error] at 0xF5:A5");
        SaveWithPriceReturned();
    }
}

void OnBackupExportFailed()
{
    ComplainOfConnection();
    SaveWithPriceReturned();
}

/// Answers whether slot `idx` now holds the backup's game.
bool ReplayIntoSlot(const std::string& decodedBackup, int idx)
{
    try {
        // A start that failed before its first save leaves keys and files in a slot that counts as empty.
        EraseSaveIdx(idx);
        files::WriteAll(SlotFilePath(SlotFile::Backup, idx), MoveBackupToSlot(decodedBackup, idx));
    } catch (const files::Error& error) {
        ToLog(fmt::format("[error] at 0xF5:A4:'{}'", error.what()));
        return false;
    }
    const BackupResult result = BackupCheck(BackupMode::Replay, idx);
    if (result.Failed())
        ToLog("[error] at 0xD4:01:A3");
    // A result without a repair counts as a failure too, although nothing is logged for it here.
    return result.repair && !result.Failed();
}

void AbandonImport(int idx, const http::Form& form)
{
    buttonScript::SetPage(PAGE_MAIN);
    // Points the stored slot number back at the running game's slot, so that the next start does
    // not go to the slot erased below.
    PrefsCache::SetInt("idx", SAVE_PATH_INDEX);
    ComplainOfError("importing", "0xA0");
    // The form still carries the code, which the service needs to make that backup available
    // again.
    SendCorrection("active", form, "0xF5:A7");
    EraseSaveIdx(idx);
}

void OnBackupImportReply(const std::string& reply, int idx, const http::Form& form)
{
    if (reply == "01" || reply == "02")
        return Refuse(reply == "01" ? TEXT_UNKNOWN_CODE : TEXT_CODE_USED);
    // Lengths 0 to 9 count as a status; 10 or more is taken for a backup and must then show the
    // end marker.
    if (utf8::Length(reply) < STATUS_LENGTH) {
        ComplainOfError("importing", "0xA3");
        return ToLog("[error] at 0xF5:A2:'" + reply + "'");
    }
    const std::optional<std::string> backup = DecodeBackupExport(reply);
    if (!backup) {
        ComplainOfError("importing", "0xA4");
        return ToLog("[error] at 0xF5:A3");
    }
    if (!ReplayIntoSlot(*backup, idx))
        return AbandonImport(idx, form);

    // Length and flag are set before CrashGame, because the quit screen depends on them.
    importedBackupLength = utf8::Length(*backup);
    backupImported = true;
    varlist::CrashGame("", /*blockquit=*/false);
}

std::string StoredCodeKey(int number)
{
    return "backupcode" + std::to_string(number);
}

std::string Greyed(const std::string& code)
{
    return "<color=grey>" + code + "</color>";
}

void ShowCodes(std::vector<std::string> options)
{
    varlist::pageHelp_NodeMemory_ExportWindow_CodesListDropdown.Dropdown().SetOptions(std::move(options));
}

void OnBackupListReply(const std::string& reply, bool loadpopup)
{
    auto& backups = Memory_ExportWindow_CodesListDropdown_List;
    backups = ParseBackupList(reply);

    std::vector<std::string> options;
    options.reserve(backups.size());
    // An inactive code is greyed in the drop-down but stays plain in the list. Both keep the same
    // order, so a position in the drop-down is also an index into the list.
    for (const ListedBackup& backup : backups)
        options.push_back(backup.active ? backup.code : Greyed(backup.code));
    ShowCodes(std::move(options));

    // Stored from the end of the list: with codes A, B, C, number 0 holds C, 1 holds B and 2 holds
    // A. A list of more than 100 therefore keeps its last 100. LoadBackupCodesFromPrefs relies on
    // this order.
    for (int number = 0; number < MAX_STORED_CODES && number < std::ssize(backups); ++number)
        PrefsCache::SetString(StoredCodeKey(number), backups.rbegin()[number].code);

    backupListFailed = false;
    if (loadpopup)
        buttonScript::PageHelpExportWindowCodeInfo();
}

void OnBackupListFailed()
{
    ComplainOfConnection();
    backupListFailed = true;
}

} // namespace

void ExportBackupToServer()
{
    // These refusals come before SaveWithPricePaid, so that they leave no save behind that shows
    // the price as spent.
    if (!IsServiceFree() || !GPCI::Require("0xF5:A1") || !CheckPremiumPoints(BACKUP_PRICE))
        return;
    SaveWithPricePaid();
    const std::optional<std::string> backup = ReadVerifiedBackup();
    if (!backup) {
        ComplainOfError("exporting", "0xA1");
        return SaveWithPriceReturned();
    }
    // The code is chosen here and not by the service. The reply handler gets a copy of this form,
    // so a later correction names the same code.
    const http::Form form{{myWebRequest::InstallationField(),
                           {"backupRawText", EncodeBackupExport(*backup)},
                           {"code", NewBackupCode()},
                           {"cash", std::to_string(playerCash)},
                           {"day", std::to_string(gameDay)},
                           {"lvl", std::to_string(playerLvl)}}};
    myWebRequest::SendRequest({.path = ServicePath("add"),
                               .form = form,
                               .RequestSuccess = [form](const Reply& reply) { OnBackupExportReply(reply.text, form); },
                               .RequestFailed = OnBackupExportFailed,
                               .hangForMSeconds = HOLD_OFF_MILLISECONDS});
}

void ImportBackupFromServer(const std::string& code)
{
    if (!IsServiceFree())
        return;
    const int idx = ChosenSaveSlot();
    // A slot is in use if it is the running one or has a nonzero last date; a missing key reads as
    // 0 and so passes as empty.
    if (idx == SAVE_PATH_INDEX || PrefsCache::GetInt(GetSavePath(svp_lastdate, idx)) != 0) {
        Refuse(TEXT_CHOOSE_EMPTY_SLOT);
        buttonScript::HelpPageShowExportWindow();
        importWaitsForEmptySlot = true;
        return;
    }
    if (!GPCI::Require("0xF5:A1"))
        return;
    const http::Form form{{myWebRequest::InstallationField(), {"code", code}}};
    // The slot number is captured, so the import lands in the slot that was checked even if the
    // choice changes during the wait.
    myWebRequest::SendRequest(
        {.path = ServicePath("load"),
         .form = form,
         .RequestSuccess = [idx, form](const Reply& reply) { OnBackupImportReply(reply.text, idx, form); },
         .RequestFailed = ComplainOfConnection,
         .hangForMSeconds = HOLD_OFF_MILLISECONDS});
}

void GetBackupListFromServer(bool loadpopup)
{
    // There is no spinner check here, because the export handler calls this while its own request
    // can still have the spinner up.
    if (!GPCI::gpci)
        return ToLog("[error] at 0xF5:A1");
    myWebRequest::SendRequest(
        {.path = ServicePath("getlist"),
         .form = {{myWebRequest::InstallationField()}},
         .RequestSuccess = [loadpopup](const Reply& reply) { OnBackupListReply(reply.text, loadpopup); },
         .RequestFailed = OnBackupListFailed});
}

void LoadBackupCodesFromPrefs()
{
    std::vector<std::string> options;
    // Stops at the first missing number. Inserting at the front turns the stored order round
    // again: C, then B C, then A B C.
    for (int number = 0; number < MAX_STORED_CODES && PrefsCache::HasKey(StoredCodeKey(number)); ++number)
        options.insert(options.begin(), Greyed(PrefsCache::GetString(StoredCodeKey(number))));
    ShowCodes(std::move(options));
}

} // namespace theGame
