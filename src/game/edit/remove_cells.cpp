/*
 * Removes the marked cells, sells what their storage held and repairs what depended on them.
 * FinishDeleteCell may first ask the player; RemoveMarked then takes the cells away and collects
 * in an Aftermath the plants and batteries that need attention. Payment, restarts and
 * recalculation wait until every marked cell has been handled.
 */
#include "game/edit/remove_cells.h"

#include "game/edit/surroundings.h"
#include "game/effects/board_overlays.h"
#include "game/input/board_press.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/emissions.h"
#include "grid/economy/money.h"
#include "grid/economy/storage_sale.h"
#include "grid/economy/supply.h"
#include "grid/power/power_flow.h"
#include "grid/power/storage.h"
#include "grid/power/wires.h"
#include "notify/grid_warnings.h"
#include "notify/notification_text.h"
#include "notify/notifications.h"
#include "platform/clocks.h"
#include "ui/format.h"
#include "ui/messages/critical_window.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

namespace buttonScript {

using namespace theGame;

namespace {

/// For this long after a yes, the question is not asked again.
constexpr double APPROVAL_SECONDS = 1;
/// Buildings worth less than this, at the population of level 1, go without a question.
constexpr float TRIFLING_VALUE = 100;
constexpr int NOTIFY_TEXT_DELETE_QUESTION = 11;
/// The charge that the storage-removal quest takes from each cell that it counts.
constexpr int QUEST_CHARGE = 900000;

/// What has to be put right after the cells have gone.
struct Aftermath {
    bool anythingRemoved = false;
    bool questAdvanced = false;
    std::vector<Place> plantsToRestart;
    std::vector<Place> batteries;
};

std::uint64_t MarkedValue()
{
    std::uint64_t value = 0;
    for (const CellRecord& cell : Cell) {
        if (cell.c_mark == 0)
            continue;
        // A levelable building counts once per level: at level 3 and a cost of 500 it adds 1500.
        // Other types count once.
        value += GetCellTypeCost(cell.c_type) * (IsCellTypeGroup(cell.c_type, CELL_TYPE_LEVELABLE) ? cell.c_var : 1);
        if (cell.c_type == CELL_TYPE_MANUAL && cell.c_var == MANUAL_TOP_LEVEL)
            value += MANUAL_LEVEL2_COST;
    }
    return value;
}

bool AskFirst()
{
    const std::uint64_t value = MarkedValue();
    // With a population_Multiplier of 3 the question starts at a value of 300. A true result ends
    // FinishDeleteCell with the marks still in place, so calling it again within a second of the
    // approval removes the same cells.
    if (clocks::RealTime() - timeSinceLastDeleteApprove <= APPROVAL_SECONDS ||
        static_cast<float>(value) < population_Multiplier * TRIFLING_VALUE)
        return false;
    ShowYesNoWindow(QUERY_PAGEDELETE, notifyScript::NotifyText(NOTIFY_TEXT_DELETE_QUESTION, {FormatPrice(value)}));
    Sound(varlist::soundBuy1);
    return true;
}

void SellCharge(Place place, Aftermath& aftermath)
{
    using namespace notifyScript;
    const CellRecord& cell = Cell(place);
    // The charge is tested before the quest is advanced, so a cell with too little does not count.
    // From 1000000 the quest takes 900000, and the remaining 100000 is sold below.
    if (cell.c_var >= QUEST_CHARGE && IncreaseElementVarByType(NOTIFY_QUEST_039_REMOVE_STORAGE, 1)) {
        SetCellVar(place.x, place.y, cell.c_var - QUEST_CHARGE, -1);
        aftermath.questAdvanced = true;
    }
    if (cell.c_var > 0)
        CollectAllEnergyFromCapacitor(place.x, place.y, cell.c_type, true);
}

void RemoveBuilding(Place place, Aftermath& aftermath)
{
    const auto [x, y] = place;
    // Kept in a local because the checks after DestroyCell still need the type the cell had.
    const int type = Cell(place).c_type;
    // PlantOf reads the unit's direction from its record, so the plant has to be noted before the
    // cell is destroyed.
    if (IsCellTypeGroup(type, CELL_TYPE_CCS))
        aftermath.plantsToRestart.push_back(PlantOf(place));
    if (type == CELL_TYPE_BATTERY || type == CELL_TYPE_BATTERY_OVER)
        aftermath.batteries.push_back(place);

    // The two resplit calls bracket the removal of a capacitor: one runs while it still stands,
    // the other once it is gone.
    if (type == CELL_TYPE_CAPACITOR)
        BeginDistributionResplit(x, y);
    // The charge lives in the cell's c_var and must be sold before the cell goes.
    if (IsCellTypeGroup(type, CELL_TYPE_CAPABATTGROUP))
        SellCharge(place, aftermath);
    FinishCreateCell(x, y, true);
    DestroyCell(x, y, true);
    if (type == CELL_TYPE_CAPACITOR)
        FinishDistributionResplit(x, y);
}

Aftermath RemoveMarked()
{
    Aftermath aftermath;
    // Wires go first: that switches the plants off while both ends of their paths still stand.
    for (const CellRecord& cell : Cell) {
        // Noted in this first pass, so that a deletion of wires alone counts as well.
        aftermath.anythingRemoved |= cell.c_mark != 0;
        if (cell.c_mark != 0 && cell.c_type == CELL_TYPE_WIRE)
            DeleteWire(cell.c_wire);
    }
    for (const Place place : ALL_PLACES) {
        if (Cell(place).c_mark != 0)
            RemoveBuilding(place, aftermath);
    }
    return aftermath;
}

} // namespace

void BeginEnergyRetrieval()
{
    CollectAllEnergyFromCapacitor_sum = 0;
    CollectAllEnergyFromCapacitor_sum_watthours = 0;
}

void ReportEnergyRetrieval()
{
    // Without any sale the total is 0 and the player gets no message.
    if (CollectAllEnergyFromCapacitor_sum != 0)
        sendnotify_SendRetrievedEnergydNotify(CollectAllEnergyFromCapacitor_sum_watthours,
                                              CollectAllEnergyFromCapacitor_sum);
}

void FinishDeleteCell(bool is_editor)
{
    if (is_editor && AskFirst())
        return;
    triggerignoreframe = true;

    // The sums are shared and keep growing with each sale, so they start from zero here. The total
    // is then paid out in one go.
    BeginEnergyRetrieval();
    const Aftermath aftermath = RemoveMarked();
    if (CollectAllEnergyFromCapacitor_sum != 0)
        AddPlayerCash(CollectAllEnergyFromCapacitor_sum, false, false);
    ReportEnergyRetrieval();
    if (aftermath.questAdvanced)
        Sound(varlist::soundAcquire);

    // The plant may have been marked and removed too, so its place is checked for a supply type
    // before the restart.
    for (const auto [x, y] : aftermath.plantsToRestart) {
        if (IsCellTypeGroup(Cell(x, y).c_type, CELL_TYPE_SUPPLY))
            RestartCellPower(x, y);
    }
    // A deletion confirmed on the main page skips this, as ConfirmDelete plays the sound itself.
    if (is_editor) {
        SetPage(PAGE_MAIN);
        if (aftermath.anythingRemoved)
            Sound(varlist::soundBuy2);
    }
    ReCalcWorldCO2();
    // The places stay usable after the batteries are gone, since a region follows from coordinates
    // alone. Batteries in different regions give -1.
    if (!aftermath.batteries.empty())
        UpdateTowerBatteriesWires(CommonRegion(aftermath.batteries));
    RefreshPrintedFullCapacitors();
}

} // namespace buttonScript
