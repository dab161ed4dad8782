/*
 * Draws the list of save slots from the preferences and answers taps on its rows. Two slot numbers
 * run side by side: the preference "idx" is the slot chosen for the next start, while
 * SAVE_PATH_INDEX is the one now being played, and they differ from a choice until the restart.
 * Opening the list, choosing a slot and erasing one end in the same redraw, so the rows follow
 * what is stored.
 */
#include "help/page/save_slot_panel.h"

#include "base/utf8.h"
#include "grid/economy/money.h"
#include "help/page/back_arrow.h"
#include "help/page/export_window.h"
#include "help/page/help_page_objects.h"
#include "help/page/settings.h"
#include "help/page/statistics.h"
#include "notify/quests/quests.h"
#include "persistence/clock/packed_date.h"
#include "persistence/online/online_backup.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/base93.h"
#include "persistence/save/save_keys.h"
#include "persistence/save/save_slots.h"
#include "platform/files.h"
#include "platform/scene/widgets.h"
#include "ui/format.h"
#include "ui/lang/tables.h"
#include "ui/messages/notice.h"
#include "ui/messages/pop_up.h"
#include "ui/objects/message_objects.h"
#include "ui/objects/registry.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace buttonScript {
namespace {

using namespace theGame;
using namespace varlist;

constexpr int TEXT_RESTART_TO_APPLY = 77;
constexpr int TEXT_SLOTS_EXPLAINED = 97;
constexpr int TEXT_TAP_FIVE_TIMES = 99;

constexpr int NOTICE_SECONDS = 4;
constexpr int TAPS_TO_ERASE = 5;
constexpr double BYTES_PER_KB = 1024;
constexpr double FULL_STORAGE_BAR_KB = 10 * 1024;

/// Taps in a row on the delete button of slot `erase_clicker_idx`.
int erase_clicker = 0;
// -1 matches no slot, so the very first tap counts as a change of slot and brings up the hint.
int erase_clicker_idx = -1;
bool scrolledToCurrentSlot = false;

bool IsSlotUsed(int slot)
{
    // The date of the last save is the only test: without one a slot counts as empty, whatever
    // else is stored for it.
    return StoredInt(svp_lastdate, 0, slot) != 0;
}

std::string DescribeCash(int slot)
{
    // The slot being played shows its cash from memory, which may be ahead of the stored text; the
    // others are decoded from base 93.
    const std::uint64_t cash =
        slot == SAVE_PATH_INDEX ? playerCash : convert93toval(PrefsCache::GetString(GetSavePath(svp_playerCash, slot)));
    return FormatPrice(cash, true) + (StoredInt(svp_error, 0, slot) == 1 ? "\n<color=red>[ERROR]</color>" : "");
}

std::string DescribeProgress(int slot)
{
    // A start year below PRIMARY_START_YEAR is raised to it before the packed date is unpacked.
    const int startYear = std::max(StoredInt(svp_startdate1, 0, slot), PRIMARY_START_YEAR);
    const base::DateTime saved = GetDate(StoredInt(svp_lastdate, 0, slot), startYear);
    return fmt::format("{}: {} <color=#B0B0B0>sv{}</color>\n{}: {}\n{}/{:02}/{:02}", utf8::Upper(G_LANG[G_LANG_LEVEL]),
                       StoredInt(svp_playerLvl, 0, slot), slot, G_LANG[G_LANG_DAY], StoredInt(svp_gameDay, 0, slot),
                       saved.year, saved.month, saved.day);
}

void UpdateStorageBar()
{
    // The bar takes a fraction of 10,240 KB: a folder of 2,560 KB gives 0.25.
    const double kilobytes = static_cast<double>(files::DataFolderLength()) / BYTES_PER_KB;
    const scene::Object bar = pageHelp_NodeMemory.Find("FileLengthSlider");
    bar.SetValue(static_cast<float>(kilobytes / FULL_STORAGE_BAR_KB));
    bar.Find("Text").SetText(theGame::FormatDecimal(kilobytes, 1) + "KB");
}

// Also runs while the list is already open, to redraw it after a choice or an erasure; the quest
// check and the sound then happen again.
void OpenSaveSlots()
{
    // The button names the view that it leads back to, unless that is the topics.
    if (pageHelp_state)
        SetViewButtonLabel(pageHelp_button_memory_text, "STATS");
    else
        StartBackArrow(pageHelp_button_memory_text);

    // Either view may have been showing, so both are hidden. pageHelp_state stays as it is,
    // because closing the list uses it to find the way back.
    pageHelp_NodeHelp.Hide();
    pageHelp_NodeStats.Hide();
    pageHelp_NodeMemory.Show();
    UpdateSaveSlotRows();
    // The exchange returns the old value, so only the first opening scrolls; later ones leave the
    // list where the player had it.
    if (!std::exchange(scrolledToCurrentSlot, true)) {
        const scene::Object row = pageHelp_NodeMemory_slot.at(SAVE_PATH_INDEX);
        row.Parent().Parent().ScrollView().Reveal(row);
    }

    notifyScript::CheckQuest(notifyScript::NOTIFY_QUEST_018_SAVE_SLOTS);
    Sound(soundSelect1);
}

} // namespace

void SelectHelpMemoryButton()
{
    CloseHelpSettings();
    if (pageHelp_NodeMemory.Active())
        ShowTopicsOrStatistics(pageHelp_state);
    else
        OpenSaveSlots();
}

void UpdateSaveSlotRows()
{
    UpdateStorageBar();
    // With slot 2 being played and slot 4 chosen, row 4 cannot be pressed, row 2 can be pressed to
    // go back, and only row 2 is sure to lack its delete button.
    const int chosen = PrefsCache::GetInt("idx");
    for (int slot = 0; slot < MAX_MEMORY; ++slot) {
        const bool used = IsSlotUsed(slot);
        pageHelp_NodeMemory_slot[slot].SetInteractable(slot != chosen);
        pageHelp_NodeMemory_slot_cash[slot].SetText(used ? DescribeCash(slot) : "");
        pageHelp_NodeMemory_slot_text[slot].SetText(used ? DescribeProgress(slot) : G_LANG[G_LANG_EMPTY]);
        pageHelp_NodeMemory_slot_button_delete[slot].SetActive(used && slot != SAVE_PATH_INDEX);
    }
}

void SelectMemoryIdx(int idx)
{
    if (pageHelp_settings.Active() || popUpText.Active() || pageHelp_NodeMemory_ExportWindow.Active())
        return;
    PrefsCache::SetInt("idx", idx);
    // Choosing the slot being played takes back an earlier choice. No restart is needed then, and
    // a waiting import goes on waiting.
    if (idx != SAVE_PATH_INDEX) {
        // The exchange must come first: it ends the wait even if the slot turns out to be used, in
        // which case the player gets the restart notice instead.
        if (std::exchange(importWaitsForEmptySlot, false) && !IsSlotUsed(idx))
            HelpPageShowExportWindow();
        else
            SendPlayerMessage(G_LANG[TEXT_RESTART_TO_APPLY], NOTICE_SECONDS, false);
    }
    OpenSaveSlots();
}

void EraseMemoryIdx(int idx)
{
    // A tap on another slot starts a new streak. Four taps on slot 3 and one on slot 5 leave the
    // counter at 1, since that tap is itself counted below.
    if (idx != erase_clicker_idx) {
        SendPlayerMessage(G_LANG[TEXT_TAP_FIVE_TIMES], NOTICE_SECONDS, false);
        erase_clicker = 0;
        erase_clicker_idx = idx;
    }
    ++erase_clicker;
    // The erasure hangs on equality, so it happens once per streak; a sixth tap on the same slot
    // takes neither branch.
    if (erase_clicker < TAPS_TO_ERASE) {
        Sound(soundBuy1);
    } else if (erase_clicker == TAPS_TO_ERASE) {
        EraseSaveIdx(idx);
        OpenSaveSlots();
    }
}

void HelpPageMemoryInfo()
{
    // This has to precede the toggle, which changes whether the pop-up is active.
    if (!popUpText.Active() && pageHelp_NodeMemory_ExportWindow.Active())
        HelpPageShowExportWindow();
    if (TogglePopUpText(G_LANG[TEXT_SLOTS_EXPLAINED]))
        Sound(soundSelect1);
}

} // namespace buttonScript
