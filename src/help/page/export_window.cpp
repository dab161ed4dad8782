/*
 * Opens, fills and closes the online backup window and hands its buttons' work to the backup
 * functions. HelpPageShowExportWindow toggles the window, and each opening rewrites its texts
 * through FillExportWindow. The details of a code come from
 * Memory_ExportWindow_CodesListDropdown_List, read at the dropdown's selected position, so list
 * and dropdown must keep the same order.
 */
#include "help/page/export_window.h"

#include "base/text.h"
#include "grid/constants.h"
#include "help/page/help_page_objects.h"
#include "persistence/installation_id.h"
#include "persistence/online/online_backup.h"
#include "persistence/online/startup_request.h"
#include "persistence/save/save_keys.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "ui/format.h"
#include "ui/input/control_handlers.h"
#include "ui/input/wiring.h"
#include "ui/lang/tables.h"
#include "ui/messages/notice.h"
#include "ui/messages/pop_up.h"
#include "ui/objects/message_objects.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <array>
#include <utility>
#include <vector>

namespace buttonScript {
namespace {

using namespace theGame;
using namespace varlist;

constexpr int TEXT_BACKUP_EXPLAINED = 125;
constexpr int ERROR_SECONDS = 3;

// The position is the digit's value, so the order must stay.
constexpr std::array standardCharsAsText{"zero", "one", "two",   "three", "four",
                                         "five", "six", "seven", "eight", "nine"};

/// The code list has been asked for in this run.
bool helpPageExportWindowDropdownLoaded = false;

/// "A70" gives "a seven zero", so that nobody takes a zero for a letter.
std::string SpellCode(std::string_view code)
{
    std::vector<std::string> words;
    for (const char character : base::AsciiLower(code)) {
        const bool digit = character >= '0' && character <= '9';
        // '7' - '0' is 7, which picks "seven"; a character that is no digit becomes a word of its
        // own.
        words.push_back(digit ? standardCharsAsText[character - '0'] : std::string(1, character));
    }
    return base::Join(words, " ");
}

std::string DescribeBackup(const ListedBackup& backup)
{
    // A text shorter than two characters counts as no date, and the whole line is left out.
    const std::string used = backup.used.size() >= 2 ? "\nused:\t" + backup.used + " UTC" : "";
    // The amount arrives as text; one that cannot be parsed is shown as 0.
    const std::uint64_t cash = base::TryParse<std::uint64_t>(backup.cash).value_or(0);
    return fmt::format("{}{}\n{}\n\nadded:\t{} UTC{}\n\ncash:\t¢{}\nlevel:\t{}\nday:\t{}", backup.code,
                       backup.active ? " (active)" : "", SpellCode(backup.code), backup.added, used,
                       MyBigValueFormatter(cash), backup.level, backup.day);
}

void FillExportWindow()
{
    // Just the id is escaped, because the colour tags around it must still work as markup. A
    // missing id leaves the place empty.
    pageHelp_NodeMemory_ExportWindow.Find("Text").SetText(
        fmt::format("<color=#707070>id:             {}</color>\nEnter Code:\nor Export Slot:\nYour Codes:",
                    scene::EscapeRichText(GPCI::gpci.value_or(""))));
    // Written again at each opening, so the label names the slot that is current then.
    pageHelp_NodeMemory_ExportWindow_button_export_Text.SetText(
        fmt::format("Export 'sv{}' <color=yellow>({}P)</color>", SAVE_PATH_INDEX, BACKUP_PRICE));
    // The exchange sets the flag and returns its old value, so just the first opening sends the
    // request. The flag stays set even if that request fails; the retry then comes from
    // PageHelpExportWindowCodeInfo.
    if (!std::exchange(helpPageExportWindowDropdownLoaded, true))
        GetBackupListFromServer(false);
}

void PageHelpExportWindowInfoWindow()
{
    if (TogglePopUpText(G_LANG[TEXT_BACKUP_EXPLAINED]))
        Sound(soundSelect1);
}

void PageHelpExportWindowDoAction()
{
    ImportBackupFromServer(pageHelp_NodeMemory_ExportWindow_InputCode.GetText());
}

} // namespace

void InitHelpPageExportWindow()
{
    const scene::Object window = pageHelp_NodeMemory_ExportWindow;
    ui::OnClick(window.Find("button_info"), PageHelpExportWindowInfoWindow);
    // The closing button shares the toggle with the button that opens the window.
    ui::OnClick(window.Find("button_delete"), HelpPageShowExportWindow);
    ui::OnClick(window.Find("button_export"), ExportBackupToServer);
    ui::OnClick(pageHelp_NodeMemory_ExportWindow_button_do, PageHelpExportWindowDoAction);
    ui::OnClick(pageHelp_NodeMemory_ExportWindow_button_codeinfo, PageHelpExportWindowCodeInfo);
    pageHelp_NodeMemory_ExportWindow_InputCode.InputField().OnChange(
        [](const std::string&) { triggerUp::OnExportWindowCommandChanged(); });
    LoadBackupCodesFromPrefs();
}

void HelpPageShowExportWindow()
{
    if (backupDisabled) {
        SendPlayerMessage("Export/Backup disabled.", ERROR_SECONDS, true);
        return;
    }
    // Runs on opening and on closing alike, so the details of a code do not stay on screen after
    // the window is gone.
    if (popUpText.Active())
        HidePopUpText();

    // The new state is taken before SetActive, since the sound and the filling below depend on it
    // as well.
    const bool open = !pageHelp_NodeMemory_ExportWindow.Active();
    pageHelp_NodeMemory_ExportWindow.SetActive(open);
    Sound(open ? soundSelect1 : soundSelect2);
    if (open)
        FillExportWindow();
}

void PageHelpExportWindowCodeInfo()
{
    // After a failed request the tap serves as a retry and shows no details.
    if (backupListFailed) {
        GetBackupListFromServer(false);
        return;
    }
    const auto& backups = Memory_ExportWindow_CodesListDropdown_List;
    const auto selected =
        static_cast<std::size_t>(pageHelp_NodeMemory_ExportWindow_CodesListDropdown.Dropdown().Selected());
    // The cast turns a negative selection into a huge number, so this one comparison covers
    // "nothing selected" (-1), a position past the end and an empty list (0 >= 0).
    if (selected >= backups.size()) {
        SendPlayerMessage("Unable to connect to the database", ERROR_SECONDS, true);
        return;
    }
    ShowPopUpText(scene::EscapeRichText(DescribeBackup(backups[selected])));
    Sound(soundSelect1);
}

} // namespace buttonScript
