/*
 * Drains batteries and capacitors while a finger is held and turns the energy into cash when the
 * hold ends. A hold on one cell and a hold on a store bar, which drains all cells of its kind, are
 * tracked apart, with a haul of their own that is empty until the hold begins. The step functions
 * take energy in portions, and the two closing functions pass the haul to a shared sale. Energy
 * leaves the grid before it is paid for, so a haul must be settled once its hold is over.
 */
#include "game/input/hold_capture.h"

#include "game/effects/board_overlays.h"
#include "game/input/board_press.h"
#include "game/input/hold_gestures.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/money.h"
#include "grid/economy/storage_sale.h"
#include "grid/power/storage.h"
#include "notify/tutorial/tutorial.h"
#include "pages/drawers/capacitor_manager.h"
#include "pages/drawers/drawers.h"
#include "pages/store/manager_store.h"
#include "pages/store/store_focus.h"
#include "pages/store/store_state.h"
#include "persistence/prefs_cache.h"
#include "ui/format.h"
#include "ui/input/holds.h"
#include "ui/messages/critical_window.h"
#include "ui/objects/message_objects.h"
#include "ui/objects/screen_objects.h"
#include "ui/sound.h"
#include "ui/sprites.h"

#include <optional>
#include <utility>

namespace theGame {
namespace {

/// The sprite swells by this much with every portion taken.
constexpr float SWELL = 0.05f;
constexpr int FIRST_SALE_FONT_SIZE = 80;
constexpr int CAPTURES_BEFORE_STORE_HINT = 7;
constexpr const char* STORE_HINT_SHOWN_KEY = "cccitsvar01";

// What the two holds have drained so far.
std::optional<StoredEnergy> pressHaul;
std::optional<StoredEnergy> managerHaul;
int capturesInThisRun = 0;

int UnitsPerKWh(int type)
{
    return type == CELL_TYPE_CAPACITOR ? DEFAULT_CAPACITOR_MULTIPLIER : DEFAULT_BATTERY_MULTIPLIER;
}

int Portion(int type)
{
    return type == CELL_TYPE_CAPACITOR ? CAPACITOR_CAPACITY_WATT_HOURS_4PROCENT : BATTERY_CAPACITY_WATT_HOURS_4PROCENT;
}

void ShowHaul(const StoredEnergy& haul)
{
    ShowHoldAmount(FormatValue(haul.units / UnitsPerKWh(haul.type)) + "Wh");
}

/// Returns the cash paid.
std::uint64_t Sell(const StoredEnergy& haul)
{
    const std::uint64_t cash = haul.Price();
    if (cash == 0)
        return 0;
    AddPlayerCash(cash, false, false);
    CountAsSold(haul);
    Sound(varlist::soundCollect);
    RefreshPrintedFullCapacitors();
    return cash;
}

/// A player who captures a lot by hand is shown fast capture in the store, in every other such run.
void HintAtFastCapture()
{
    // The count is raised last in the test and compared for equality, so the hint can come up once
    // per run, at the seventh capture. Captures made with fast capture on, or while
    // moveManagerState is 1, are not counted.
    if (managerStore_8 == FAST_CAPTURE_ON || buttonScript::moveManagerState == 1 ||
        ++capturesInThisRun != CAPTURES_BEFORE_STORE_HINT)
        return;
    if (PrefsCache::HasKey(STORE_HINT_SHOWN_KEY)) {
        PrefsCache::DeleteKey(STORE_HINT_SHOWN_KEY);
    } else {
        buttonScript::FocusOnManagerElementImproved(STORE_FAST_CAPTURE);
        PrefsCache::SetInt(STORE_HINT_SHOWN_KEY, 1);
    }
}

void BeginCapture(int type)
{
    pressHaul = StoredEnergy{.type = type};
    ShowHoldProgress((type == CELL_TYPE_CAPACITOR ? varlist::sprites_capacitor : varlist::sprites_battery).back());
}

void CapturePortion(Place place)
{
    // An emptied cell ends the draining with the finger still down. The haul stays in pressHaul,
    // where SettleCapture finds it.
    if (Cell(place).c_var < 1) {
        capture_capacitor = HOLD_DONE;
        return;
    }
    DrainStorage(place, Portion(pressHaul->type), *pressHaul);
    if (Cell(place).c_var > 0)
        Cell_go(place).SetScale(Cell_go(place).Scale() + Vec2{SWELL, SWELL});
    if (capture_capacitor % HOLD_SOUND_TICKS == 0)
        Sound(varlist::soundLoad);
    ShowHaul(*pressHaul);
    SetHoldProgress(Cell(place).c_var, GetStorageCapacity(pressHaul->type));
}

bool IsManagerBarHeld(int type)
{
    return type == CELL_TYPE_CAPACITOR ? triggerManager::managerCapacitorHold : triggerManager::managerBatteryHold;
}

void BeginManagerCapture(int type)
{
    if (managerStore_managerTimer <= 0) {
        // A held bar comes here again on later ticks, and the flag lets the link open once until
        // it is cleared.
        if (!std::exchange(managerCapacitorVar1, true))
            buttonScript::LinkToManagerManager();
        return;
    }
    DeClick();
    managerHaul = StoredEnergy{.type = type};
    ShowHaul(*managerHaul);
}

void CaptureFromAllCells(StoredEnergy& haul, bool withSound)
{
    // Kept to tell whether this round drained anything; with all cells of the kind empty, the
    // loading sound stays silent.
    const std::uint64_t before = haul.units;
    for (const Place place : ALL_PLACES) {
        const CellRecord& cell = Cell(place);
        if (cell.c_type == haul.type && cell.c_systemmark != 0 && cell.c_var > 0)
            DrainStorage(place, Portion(haul.type), haul);
    }
    if (withSound && haul.units > before)
        Sound(varlist::soundLoad);
    ShowHaul(haul);
    BuildManagerPage(false);
}

} // namespace

bool IsWorthCapturing(Place place)
{
    const CellRecord& cell = Cell(place);
    // The minimum is scaled by the units of the cell's type, as c_var counts in units set apart
    // for capacitors and batteries.
    return IsCellTypeGroup(cell.c_type, CELL_TYPE_CAPABATTGROUP) &&
           cell.c_var >= CAPACITOR_MIN_CAPTURE * UnitsPerKWh(cell.c_type);
}

void StepCapture()
{
    if (capture_capacitor <= 0)
        return;
    const Place place = ClickedPlace();
    // The cell is looked up again on each tick because it may have changed since the press was
    // armed; a place without storage ends the press.
    if (!IsCellTypeGroup(Cell(place).c_type, CELL_TYPE_CAPABATTGROUP)) {
        DeClick();
        return;
    }
    if (++capture_capacitor == HOLD_SHOWN) {
        if (!IsWorthCapturing(place)) {
            DeClick();
            Sound(varlist::soundBuy1);
            return;
        }
        BeginCapture(Cell(place).c_type);
    }
    // Count 20 is a multiple of 5, so the first portion leaves in the same tick that BeginCapture
    // creates the haul, and the next follow at 25 and 30.
    if (pressHaul && capture_capacitor % HOLD_PORTION_TICKS == 0)
        CapturePortion(place);
}

void SettleCapture()
{
    // Taking the haul out first leaves pressHaul empty, so a second call sells nothing.
    const std::optional<StoredEnergy> haul = std::exchange(pressHaul, std::nullopt);
    const std::uint64_t cash = haul ? Sell(*haul) : 0;
    if (cash == 0)
        return;
    if (CheckTutorial(TUTORIAL_SELL_ENERGY)) {
        ShowQueryWindow(QUERY_DUMMY, "+ " + FormatPrice(cash, true), "", "", false, true, true, FIRST_SALE_FONT_SIZE);
        varlist::critical.Find("Sale").Show();
    }
    HintAtFastCapture();
    if (buttonScript::moveManagerCapacitorState == 1)
        BuildManagerCapacitorPage();
}

void StepManagerCapture(int tick)
{
    if (!managerHaul) {
        if (IsManagerBarHeld(CELL_TYPE_CAPACITOR))
            BeginManagerCapture(CELL_TYPE_CAPACITOR);
        else if (IsManagerBarHeld(CELL_TYPE_BATTERY))
            BeginManagerCapture(CELL_TYPE_BATTERY);
    } else if (!IsManagerBarHeld(managerHaul->type)) {
        // Sliding from one bar to the other sells the first haul on this tick; the other kind
        // starts on the next, since managerHaul is empty again.
        FinishManagerCapture();
    } else if (tick % HOLD_PORTION_TICKS == 0) {
        CaptureFromAllCells(*managerHaul, tick % HOLD_SOUND_TICKS == 0);
    }
}

void FinishManagerCapture()
{
    if (const std::optional<StoredEnergy> haul = std::exchange(managerHaul, std::nullopt)) {
        Sell(*haul);
        varlist::subText.Hide();
    }
}

} // namespace theGame
