/*
 * Carries out the action button of the cell page for the cell last clicked. DoCellAction first
 * deals with a cell that lacks a connection, then with plants and stations as groups, and then
 * with single types, handing each to one helper. Helpers that sell something check the means to
 * pay before they charge or change anything. Where a change affects power, the plant is restarted
 * or switched off and on around it, and an open page is rebuilt to show the result.
 */
#include "game/edit/cell_actions.h"

#include "game/edit/build_purchase.h"
#include "game/edit/build_selection.h"
#include "game/edit/carbon_capture.h"
#include "game/input/board_press.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/emissions.h"
#include "grid/economy/money.h"
#include "grid/power/power_flow.h"
#include "grid/power/storage.h"
#include "grid/power/wire_sprites.h"
#include "grid/power/wires.h"
#include "grid/progress/level.h"
#include "grid/regions.h"
#include "notify/hints.h"
#include "notify/quests/quests.h"
#include "notify/tutorial/tutorial.h"
#include "pages/cell/cell_page.h"
#include "pages/store/store_focus.h"
#include "pages/store/store_state.h"
#include "ui/main_screen.h"
#include "ui/navigation/pages.h"
#include "ui/navigation/slides.h"
#include "ui/sound.h"

#include <vector>

namespace buttonScript {

using namespace theGame;
using namespace notifyScript;

namespace {

/// After a refused upgrade the player has to crank this long before the generator's page opens again.
constexpr int CRANK_LESSON_SECONDS = 4;

void PointAtWireTool(int x, int y)
{
    SetPage(PAGE_ADD);
    pageAdd_add0Blink = true;
    CenterAtPos(x, y, true);
}

// Refuses at the top level, then for lack of cash, then for too little cranking. Only the last
// refusal sends the player back to the board. The cash is taken at the end, once the upgrade has
// been made.
void UpgradeHandCrank(int x, int y)
{
    if (Cell(x, y).c_var >= MANUAL_TOP_LEVEL) {
        Sound(varlist::soundError);
        return;
    }
    if (!CheckCash(MANUAL_LEVEL2_COST))
        return;
    if (!CheckCrankedEnough()) {
        blockAccessToManualGenerator = CRANK_LESSON_SECONDS;
        SetPage(PAGE_MAIN);
        return;
    }
    SetCellVar(x, y, MANUAL_TOP_LEVEL, -1);
    SetCellTypeSpriteByLevel(x, y);
    SetPage(PAGE_MAIN);
    Sound(varlist::soundBuy2);
    CheckQuest(NOTIFY_QUEST_033_UPGRADE_MANUAL);
    SubtractPlayerCash(MANUAL_LEVEL2_COST, false);
}

// The page is rebuilt after the change, as its contents still describe the old plant, and
// emissions are summed anew.
void ShowChangedPlant(int x, int y)
{
    BuildCellPage(x, y);
    ReCalcWorldCO2();
    Sound(varlist::soundBuy2);
}

void UpgradePlant(int x, int y)
{
    // Each further level costs the type's base price. A plant built at level 1 and upgraded twice
    // has cost three times the base, the same as one built at level 3.
    const std::uint64_t price = GetCellTypeCost(Cell(x, y).c_type);
    if (!CheckCash(price))
        return;
    SubtractPlayerCash(price, false);
    CellAddLevel(x, y);
    ShowChangedPlant(x, y);
    CheckQuest(NOTIFY_QUEST_034_UPGRADE_PLANT);
}

/// Fills the free places around the plant with units or, when there are none, removes all its units.
void SwitchCarbonCapture(int x, int y)
{
    // This first call only counts; nothing on the board changes until the second.
    const auto [free, attached] = GetAvailableAndCreatedCCSInCell(x, y, false, false, -1);
    // Neither a place to fill nor a unit to remove: the plant is hemmed in by other cells, or its
    // type takes no units.
    if (free == 0 && attached == 0) {
        Sound(varlist::soundError);
        return;
    }
    if (playerLvl < CELL_TYPE_CCS_REQ_LVL)
        return;
    // Filling goes before removing. With three units and one free place a press adds the fourth,
    // and the next press, finding no free place, removes all four.
    GetAvailableAndCreatedCCSInCell(x, y, true, free > 0, -1);
    RestartCellPower(x, y);
    ShowChangedPlant(x, y);
}

void UpgradeTower(int x, int y)
{
    // The price is one tower's cost for each whole POWER_LINE_kiloVOLTAGE in the destination's
    // voltage, so twice that voltage costs two towers.
    const int voltageSteps = GetDestCellVoltage(ConvertCellToID(x, y)) / POWER_LINE_kiloVOLTAGE;
    const std::uint64_t price = GetCellTypeCost(CELL_TYPE_TOWER) * voltageSteps;
    if (!CheckCash(price))
        return;
    if (playerLvl < CELL_TYPE_TOWERUPDATE_REQ_LVL || Cell(x, y).c_var >= CELL_TYPE_TOWER_MAXLVL) {
        Sound(varlist::soundError);
        return;
    }
    SubtractPlayerCash(price, false);
    TowerAddLevel(x, y);
    Sound(varlist::soundBuy2);
}

void BuyRegion(int x, int y)
{
    const std::uint64_t price = GetNextRegionPrice(CountBoughtRegions());
    // A free region is used up before any cash, and the price then does not matter. With neither
    // at hand, the player is led to the store's offer and the region stays locked.
    if (managerStore_7 > 0) {
        --managerStore_7;
    } else if (CheckCash(price)) {
        SubtractPlayerCash(price, false);
    } else {
        FocusOnManagerElementImproved(STORE_FREE_REGION);
        return;
    }
    currentRegion = NO_REGION;
    PlayerBuyGras(GetRegion(x, y));
    SetPage(PAGE_MAIN);
    Sound(varlist::soundBuy2);
}

/// Switches between feeding four neighbours and eight.
void SwitchDistribution(int x, int y)
{
    // Plants of this distribution carry its negated id in c_volt, so for id 57 the match is -57.
    // The list is complete before the first one is switched off, so the same plants come back on
    // whatever happens to c_volt in between.
    std::vector<Place> plants;
    for (const Place place : ALL_PLACES) {
        if (IsCellTypeGroup(Cell(place).c_type, CELL_TYPE_SUPPLY) && Cell(place).c_volt == -ConvertCellToID(x, y))
            plants.push_back(place);
    }
    for (const Place plant : plants)
        CellPowerOff(plant.x, plant.y);
    // Changed only while the plants are off: they must leave under the old neighbourhood and
    // return under the new one.
    SetCellVar(x, y, Cell(x, y).c_var == 0 ? 1 : 0, -1);
    for (const Place plant : plants)
        CellPowerOn(plant.x, plant.y);
    BuildCellPage(x, y);
    Sound(varlist::soundBuy2);
    CheckQuest(NOTIFY_QUEST_011_DISTRIBUTION);
}

void RepairBurntBattery(int x, int y)
{
    if (!CheckPremiumPoints(BATTERY_REPAIR_PRICE))
        return;
    SubtractPlayerCoins(BATTERY_REPAIR_PRICE);
    RepairBattery(x, y);
    SetPage(PAGE_MAIN);
    Sound(varlist::soundBuy2);
}

void TeachCapture(int x, int y)
{
    // Back to the board first, because the hold that is being taught is made there and not on the
    // page.
    SetPage(PAGE_MAIN);
    CenterAtPos(x, y, true);
    ShowHoldNode();
    ShowNodeCircle();
    Sound(varlist::soundSelect1);
}

/// The page slides out, and in again for the cell at the end of the station's path.
void JumpToDestination()
{
    // A destination off the board falls back to the cell at 0, 0. The clicked position is moved
    // before the page slides out, so the page that returns belongs to the new cell.
    const bool onBoard = IsOnBoard(buildcellpage_dest_x, buildcellpage_dest_y);
    clicked_pos_x = onBoard ? buildcellpage_dest_x : 0;
    clicked_pos_y = onBoard ? buildcellpage_dest_y : 0;
    triggerSetPage = PAGE_CELL;
    SetPage(PAGE_MAIN);
}

} // namespace

void DoCellAction()
{
    // The button can still be hit while the page slides out, and by then the cell may be a different one.
    if (activePage != PAGE_CELL)
        return;
    const auto [x, y] = ClickedPlace();
    // Comes before the choice by type, so an unconnected cell offers the wire tool instead of its
    // usual action.
    if (buildCellPageNotConnectedToNetwork)
        return PointAtWireTool(x, y);

    const int type = Cell(x, y).c_type;
    // One button has two jobs for a plant: it upgrades up to the highest level, and from then on
    // switches carbon capture.
    if (IsCellTypeGroup(type, CELL_TYPE_LEVELABLE))
        return Cell(x, y).c_var < CELL_TYPE_SUPPLY_MAXLVL ? UpgradePlant(x, y) : SwitchCarbonCapture(x, y);
    if (IsCellTypeGroup(type, CELL_TYPE_STATIONGROUP))
        return JumpToDestination();

    switch (type) {
    case CELL_TYPE_MANUAL:
        return UpgradeHandCrank(x, y);
    case CELL_TYPE_TOWER:
        return UpgradeTower(x, y);
    case CELL_TYPE_LOCK:
        return BuyRegion(x, y);
    case CELL_TYPE_DISTRIBUTION:
        return SwitchDistribution(x, y);
    case CELL_TYPE_BATTERY_OVER:
        return RepairBurntBattery(x, y);
    case CELL_TYPE_CAPACITOR:
        return tutorial_status < tutorial_completed ? TeachCapture(x, y)
                                                    : FocusOnManagerElementImproved(STORE_CAPACITOR);
    case CELL_TYPE_BATTERY:
        return FocusOnManagerElementImproved(STORE_BATTERY);
    default:
        return;
    }
}

void CellAddLevel(int x, int y)
{
    // The level must be raised before the restart and the new sprite, which both depend on it.
    SetCellVar(x, y, Cell(x, y).c_var + 1, -1);
    RestartCellPower(x, y);
    SetCellTypeSpriteByLevel(x, y);
}

void TowerAddLevel(int x, int y)
{
    SetCellVar(x, y, Cell(x, y).c_var + 1, -1);
    // The page is rebuilt only if it is open, so a call from elsewhere does not bring it up.
    if (activePage == PAGE_CELL)
        BuildCellPage(x, y);
    // At the higher voltage the same power is less current, and the wires are drawn thinner.
    for (int wire = WIRE_MIN_COUNT; wire < wirecell_lastid; ++wire) {
        // A wire id can have no parts, so emptiness is tested before the first part is read. Only
        // wires whose first part holds this tower's id in c_volt are redrawn.
        const auto parts = WireParts(wire);
        if (!parts.empty() && Cell(parts.front()).c_volt == ConvertCellToID(x, y))
            SetWireSpriteByAmps(wire, -1);
    }
}

} // namespace buttonScript
