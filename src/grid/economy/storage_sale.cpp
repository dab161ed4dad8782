/*
 * Turns the charge of capacitors and batteries into cash and sold energy. DrainStorage moves
 * charge from a cell into a StoredEnergy record, the record converts its units into watt-hours and
 * a price by its type, and CountAsSold books it into the totals and quests. The record adds up, so
 * several cells of one type can be drained into it before it is counted once.
 */
#include "grid/economy/storage_sale.h"

#include "base/numeric.h"
#include "game/edit/board_tap.h"
#include "game/effects/board_overlays.h"
#include "game/store/element_store.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/counters.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/power/storage.h"
#include "grid/progress/level.h"
#include "grid/progress/storage_snapshot.h"
#include "notify/quests/quests.h"
#include "pages/drawers/capacitor_manager.h"
#include "pages/drawers/drawers.h"
#include "persistence/log/error_log.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

#include <algorithm>

namespace theGame {
namespace {

std::uint64_t WhPerUnit(int type)
{
    return type == CELL_TYPE_CAPACITOR ? DEFAULT_CAPACITOR_MULTIPLIER2 : DEFAULT_BATTERY_MULTIPLIER2;
}

} // namespace

std::uint64_t StoredEnergy::WattHours() const
{
    return units * WhPerUnit(type);
}

// Finds how many units make a MWh and prices the amount as a fraction of that. If a unit held 100
// Wh, a MWh would be 10,000 units, and 5,000 units would fetch half of MWh_price. Fractions of a
// unit of cash are cut off only at the end.
std::uint64_t StoredEnergy::Price() const
{
    const float unitsPerMWh = KILO * KILO / static_cast<float>(WhPerUnit(type));
    return base::Trunc<std::uint64_t>(static_cast<float>(units) / unitsPerMWh * static_cast<float>(MWh_price));
}

void DrainStorage(Place place, int units, StoredEnergy& energy)
{
    const auto [x, y] = place;
    // A negative charge counts as 0, since std::clamp needs an upper bound that is not below the
    // lower one.
    const int charge = std::max(Cell(place).c_var, 0);
    const int taken = std::clamp(units, 0, charge);
    SetCellVar(x, y, charge - taken, -1);

    // The charge from before the last level-up check leaves first.
    int& oldCharge = glitchfix_storageenergylvlup::storage.Cell(place);
    // With 10 units held, 6 of them old, taking 8 removes all 6 old ones and adds 2 to freshUnits.
    const int takenOld = std::clamp(oldCharge, 0, taken);
    oldCharge -= takenOld;
    energy.units += taken;
    energy.freshUnits += taken - takenOld;

    if (!Cell_go(place)) {
        ToLog("[error] at 0xC6:13");
        return;
    }
    SetCapacitorSpriteByCapacity(x, y);
    // An emptied store turns grey only if hardly any power is still coming in.
    if (taken == charge && GetStorageInput(x, y) <= ZERO_POWER_4X)
        Cell_go(place).SetColor(colors::GREY);
}

void CountAsSold(const StoredEnergy& energy)
{
    soldEnergyWh += energy.WattHours();
    lvlup_ALLsoldEnergyWh += energy.WattHours();
    lvlup_soldEnergyWh += energy.freshUnits * WhPerUnit(energy.type);
    notifyScript::ReportStoredEnergySold(energy.WattHours() / KILO, energy.type == CELL_TYPE_CAPACITOR);
}

void CollectAllEnergyFromCapacitor(int x, int y, int forcetype, bool dontgivecash)
{
    if (eqScript::forcedByAddToEQ)
        return;

    StoredEnergy energy{.type = forcetype == -1 ? Cell(x, y).c_type : forcetype};
    // An empty store passes through as well: it earns 0, which shows no floating text.
    DrainStorage({x, y}, Cell(x, y).c_var, energy);
    if (!dontgivecash)
        AddPlayerCash(energy.Price(), false, false);
    // Both sums grow whether or not the cash was paid above.
    CollectAllEnergyFromCapacitor_sum += energy.Price();
    CollectAllEnergyFromCapacitor_sum_watthours += energy.WattHours();
    CountAsSold(energy);

    if (activePage == PAGE_MAIN)
        Sound(varlist::soundCollect);
    lastFastCapture = ConvertCellToID(x, y);
    if (buttonScript::moveManagerCapacitorState == 1) {
        BuildManagerCapacitorPage();
        PrintFullCapacitors();
    }
}

} // namespace theGame
