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

/// Only what was charged since the last level-up check counts towards the next.
void CountSoldCharge(int x, int y, int units, std::uint64_t whPerUnit)
{
    int& oldCharge = glitchfix_storageenergylvlup::storage.Cell(x, y);
    const int soldOld = std::clamp(oldCharge, 0, units);
    oldCharge -= soldOld;

    soldEnergyWh += units * whPerUnit;
    lvlup_ALLsoldEnergyWh += units * whPerUnit;
    lvlup_soldEnergyWh += (units - soldOld) * whPerUnit;
}

void Empty(int x, int y)
{
    SetCellVar(x, y, 0, -1);
    if (!Cell_go(x, y)) {
        ToLog("[error] at 0xC6:13");
        return;
    }
    SetCapacitorSpriteByCapacity(x, y);
    if (GetStorageInput(x, y) <= ZERO_POWER_4X)
        Cell_go(x, y).SetColor(colors::GREY);
}

} // namespace

void CollectAllEnergyFromCapacitor(int x, int y, int forcetype, bool dontgivecash)
{
    if (eqScript::forcedByAddToEQ)
        return;

    const bool isCapacitor = (forcetype == -1 ? Cell(x, y).c_type : forcetype) == CELL_TYPE_CAPACITOR;
    const std::uint64_t whPerUnit = isCapacitor ? DEFAULT_CAPACITOR_MULTIPLIER2 : DEFAULT_BATTERY_MULTIPLIER2;
    const int units = std::max(Cell(x, y).c_var, 0);
    const float unitsPerMWh = static_cast<float>(KILO * KILO / whPerUnit);
    const auto cash =
        base::Trunc<std::uint64_t>(static_cast<float>(units) / unitsPerMWh * static_cast<float>(MWh_price));

    if (!dontgivecash)
        AddPlayerCash(cash, false, false);
    CollectAllEnergyFromCapacitor_sum += cash;
    CollectAllEnergyFromCapacitor_sum_watthours += units * whPerUnit;
    CountSoldCharge(x, y, units, whPerUnit);
    notifyScript::ReportStoredEnergySold(units * whPerUnit / KILO, isCapacitor);
    Empty(x, y);

    if (activePage == PAGE_MAIN)
        Sound(varlist::soundCollect);
    lastFastCapture = ConvertCellToID(x, y);
    if (buttonScript::moveManagerCapacitorState == 1) {
        BuildManagerCapacitorPage();
        PrintFullCapacitors();
    }
}

} // namespace theGame
