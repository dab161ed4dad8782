/*
 * Shows how full the placed capacitors and batteries are and leads the player to the cell that
 * matters most. BuildManagerCapacitorPage() sums up each kind once, fills the bars and texts from
 * that, and stores a cell id for each button. The click handlers read only those stored ids, so a
 * click jumps to the cell found at the last build, not to one worked out afresh.
 */
#include "pages/drawers/capacitor_manager.h"

#include "game/input/board_press.h"
#include "grid/cell_types.h"
#include "pages/drawers/capacitor_manager_objects.h"
#include "pages/drawers/drawers.h"
#include "pages/phrases.h"
#include "pages/storage_figures.h"
#include "pages/store/manager_store.h"
#include "pages/store/store_focus.h"
#include "pages/store/store_rules.h"
#include "ui/main_screen.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <algorithm>

using namespace pages;
using namespace theGame;
using namespace varlist;

namespace {

/// 99:59:59
constexpr std::int64_t LONGEST_TIME_SHOWN = 359999;

// Without a time the dashes are plain when there is a cell to jump to and grey when there is none.
// A known time turns red once at least one cell of the kind is full.
std::string TimeText(const StorageSummary& storage)
{
    if (!storage.secondsToFull)
        return storage.mostUrgent ? "-:-:-" : Colored("grey", "-:-:-");
    const std::string time = Duration(std::min(*storage.secondsToFull, LONGEST_TIME_SHOWN));
    return storage.full > 0 ? Colored("red", time) : time;
}

int JumpTarget(const StorageSummary& storage)
{
    return storage.mostUrgent ? ConvertCellToID(storage.mostUrgent->x, storage.mostUrgent->y) : 0;
}

/// The full ones or, while none is, all of them.
int CountShown(const StorageSummary& storage)
{
    return storage.full > 0 ? storage.full : storage.count;
}

void ShowFastCapture()
{
    const SwitchState state = SwitchStateOf(STORE_FAST_CAPTURE);
    const Color lit = state == SwitchState::On ? colors::GREEN : colors::RED;
    // The light is transparent until fast capture is bought, then green for on and red otherwise.
    upPanel_manager_capacitor_fastCapture_light.SetColor(state == SwitchState::NotBought ? colors::CLEAR : lit);
    upPanel_manager_capacitor_fastCapture_button_text.SetText(SwitchLabel(state));
}

void JumpTo(int cellId)
{
    // These two steps run for id 0 as well; only the move, the circle and the sound need a cell.
    triggerignoreframe = true;
    DeClick();
    if (cellId == 0)
        return;
    const auto [x, y] = ConvertIDToCell(cellId);
    buttonScript::CenterAtPos(x, y, true);
    buttonScript::ShowNodeCircle();
    Sound(soundSelect1);
}

} // namespace

void theGame::BuildManagerCapacitorPage()
{
    const StorageSummary capacitors = SummariseStorage(CELL_TYPE_CAPACITOR, Counted::Placed);
    const StorageSummary batteries = SummariseStorage(CELL_TYPE_BATTERY, Counted::Placed);
    managercapacitor_button1_id = JumpTarget(capacitors);
    managercapacitor_button2_id = JumpTarget(batteries);

    upPanel_manager_capacitor_text.SetText(fmt::format("{}\n{}", CountShown(capacitors), CountShown(batteries)));
    upPanel_manager_capacitor_barCapacitor.SetValue(static_cast<float>(capacitors.PercentFull()));
    upPanel_manager_capacitor_barBattery.SetValue(static_cast<float>(batteries.PercentFull()));
    upPanel_manager_capacitor_capacitor_text.SetText(TimeText(capacitors));
    upPanel_manager_capacitor_battery_text.SetText(TimeText(batteries));
    ShowFastCapture();
}

namespace buttonScript {

void ClickManagerCapacitorButton1()
{
    JumpTo(managercapacitor_button1_id);
}

void ClickManagerCapacitorButton2()
{
    JumpTo(managercapacitor_button2_id);
}

void FastCaptureButton()
{
    if (managerStore_8 == FAST_CAPTURE_NOT_BOUGHT) {
        // ExpandManager() toggles: with this drawer open it closes it and opens the store, whose
        // page is built on the way. The focus comes after that, when the page is there.
        ExpandManager();
        FocusOnManagerElement(STORE_FAST_CAPTURE);
    } else {
        SelectManagerStore(STORE_FAST_CAPTURE);
        BuildManagerCapacitorPage();
    }
}

} // namespace buttonScript
