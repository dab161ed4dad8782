/*
 * Turns a press into a gesture that acts by being held, with one shared counter per gesture.
 * ArmHoldGesture sets a counter to 1 according to the page and the cell, the step functions raise
 * it tick by tick, and ResetHoldCounters returns them all to idle. Slide mode, cranking and repair
 * are stepped here, while the progress bar and amount text also serve the other gestures that use
 * these counters.
 */
#include "game/input/hold_gestures.h"

#include "base/percent.h"
#include "game/input/board_press.h"
#include "game/input/slide_mode.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/power/power_flow.h"
#include "grid/power/stations.h"
#include "notify/quests/quests.h"
#include "notify/tutorial/tutorial.h"
#include "ui/main_screen.h"
#include "ui/navigation/pages.h"
#include "ui/objects/screen_objects.h"
#include "ui/sound.h"
#include "ui/sprites.h"

#include <algorithm>

namespace theGame {
namespace {

constexpr int CRANK_AT_REST = 1;
constexpr int CRANK_SHOWN = 10;
constexpr int CRANK_LONGEST_TAP = 14;

constexpr int REPAIR_DONE = 80;
/// The bar is full a little before the repair is.
constexpr int REPAIR_BAR_TICKS = 55;

/// The generator has been full during this press, so topping it up is no news.
bool crankWasFull = false;

void SetCrankCharge(Place generator, int charge)
{
    // This is a reference into the cell, so the test for rest has to come before the new charge is
    // written. Power is restarted on leaving rest, not on the charges that follow.
    int& current = Cell(generator).c_systemmark;
    const bool wasAtRest = current == CRANK_AT_REST;
    current = std::min(charge, MOVE_MANUAL_MAX);
    if (wasAtRest)
        RestartCellPower(generator.x, generator.y);
}

void AnnounceFullCrank()
{
    Sound(varlist::soundGenerator);
    CheckTutorial(TUTORIAL_CRANK);
    notifyScript::ReportFullCrank();
}

void BeginCrank(Place generator)
{
    move_manual = 1;
    const int charge = Cell(generator).c_systemmark;
    crankWasFull = charge >= MOVE_MANUAL_MAX;
    // A generator that is already turning gains one charge from the press itself; one at rest
    // waits for the first StepCrank.
    if (crankWasFull)
        Cell_go(generator).SetScale(CELL_SCALE);
    else if (charge > CRANK_AT_REST)
        SetCrankCharge(generator, charge + 1);
}

// The first match wins, so a press arms one gesture at most. A source starts fast connect while
// c_wire is below 1, and otherwise falls through to the test for movable cells.
void ArmMainPageGesture(Place place)
{
    const CellRecord& cell = Cell(place);
    const int type = cell.c_type;
    if (IsCellTypeGroup(type, CELL_TYPE_CAPABATTGROUP))
        capture_capacitor = 1;
    else if (type == CELL_TYPE_GENERATOR)
        tank_generator = 1;
    else if (type == CELL_TYPE_MANUAL)
        BeginCrank(place);
    else if (IsCellTypeGroup(type, CELL_TYPE_OVERSTATGROUP))
        repair_station = 1;
    else if (IsCellTypeGroup(type, CELL_TYPE_CCS) ||
             (type == CELL_TYPE_WIRE && tutorial_status >= tutorial_part1_completed))
        fast_remove_wire = 1;
    else if (IsCellTypeGroup(type, CELL_TYPE_SOURCE) && cell.c_wire < 1)
        fast_connect_wire = 1;
    else if (IsCellTypeMovable(type))
        fast_move_cell = 1;
}

bool HasShown(int counter)
{
    // HOLD_DONE is -1, so a finished gesture would pass for an unstarted one if the count alone
    // were compared.
    return counter == HOLD_DONE || counter >= HOLD_SHOWN;
}

} // namespace

void ArmHoldGesture(Place place)
{
    if (activePage == PAGE_MAIN)
        ArmMainPageGesture(place);
    else if (activePage == PAGE_BUILD || activePage == PAGE_DELETE)
        enter_slidemode = 1;
}

void ResetHoldCounters()
{
    enter_slidemode = capture_capacitor = tank_generator = move_manual = repair_station = 0;
    fast_remove_wire = fast_move_cell = fast_connect_wire = 0;
}

bool IsPressStillATap()
{
    // Cranking has its own limit: its bar comes up at 10, yet a release at up to 14 still counts
    // as a tap.
    return !HasShown(capture_capacitor) && !HasShown(tank_generator) && !HasShown(repair_station) &&
           move_manual <= CRANK_LONGEST_TAP;
}

bool IsHoldUnderWay()
{
    // The amount text stands for captures and refuels, which show it with their portions; repair
    // and crank do not use it and are asked by counter.
    return varlist::subText.Active() || repair_station >= HOLD_SHOWN || move_manual != 0;
}

void ShowHoldProgress(const Picture& icon, float iconScale)
{
    varlist::progressBar.SetValue(0);
    varlist::progressBar.Show();
    varlist::progressBarAdditionalImg.SetSprite(icon);
    varlist::progressBarAdditionalImg.SetScale(iconScale);
    varlist::progressBarAdditionalImg.Show();
}

void SetHoldProgress(int part, int whole)
{
    varlist::progressBar.SetValue(base::WholePercent(part, whole));
}

void ShowHoldAmount(const std::string& amount)
{
    varlist::subText.SetText("<color=yellow>" + amount + "</color>");
    varlist::subText.Show();
}

void StepEnterSlideMode()
{
    if (enter_slidemode > 0 && ++enter_slidemode >= HOLD_SHOWN)
        buttonScript::SetSlideMode();
}

void StepCrank()
{
    if (move_manual <= 0)
        return;
    const Place generator = ClickedPlace();
    if (Cell(generator).c_type != CELL_TYPE_MANUAL) {
        DeClick();
        return;
    }
    if (++move_manual == CRANK_SHOWN)
        ShowHoldProgress(varlist::GetSprite("manual1"), HOLD_ICON_LARGE);

    SetCrankCharge(generator, Cell(generator).c_systemmark + 1);
    const int charge = Cell(generator).c_systemmark;
    SetHoldProgress(charge, MOVE_MANUAL_MAX);
    // The flag holds for the whole press, so a charge that drops and is wound up again brings no
    // second sound or quest report.
    if (charge == MOVE_MANUAL_MAX && !crankWasFull) {
        crankWasFull = true;
        Cell_go(generator).SetScale(CELL_SCALE);
        AnnounceFullCrank();
    }
}

void WindUpAtOnce(Place generator)
{
    if (Cell(generator).c_systemmark >= MOVE_MANUAL_MAX)
        return;
    SetCrankCharge(generator, MOVE_MANUAL_MAX);
    AnnounceFullCrank();
}

void StepRepair()
{
    if (repair_station <= 0 || ++repair_station < HOLD_SHOWN)
        return;
    if (repair_station == HOLD_SHOWN)
        ShowHoldProgress(varlist::GetSprite("station_low_over"), HOLD_ICON_LARGE);
    // The bar moves on even counts; at 60 it shows 40 parts of 55.
    if (repair_station % 2 == 0)
        SetHoldProgress(repair_station - HOLD_SHOWN, REPAIR_BAR_TICKS);
    if (repair_station == REPAIR_DONE) {
        // The done mark stops further steps while the finger stays down and keeps the release from
        // counting as a tap.
        repair_station = HOLD_DONE;
        SetProgressBarActiveFalse();
        RepairStation(clicked_pos_x, clicked_pos_y);
        Sound(varlist::soundBuy2);
    }
}

} // namespace theGame
