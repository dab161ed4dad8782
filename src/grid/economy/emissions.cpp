/*
 * Derives the emissions of single plants and sums them into an hourly and a per-second figure for
 * the whole board.
 */
#include "grid/economy/emissions.h"

#include "base/date.h"
#include "base/numeric.h"
#include "grid/board.h"
#include "grid/economy/supply.h"
#include "grid/power/power_flow.h"
#include "notify/quests/quests.h"

namespace theGame {

int GetCellCO2(int x, int y)
{
    const CellRecord& plant = Cell(x, y);
    const int co2 = CellTypeCO2.at(plant.c_type);
    // A negative `c_volt` marks a plant that runs whatever the grid's share is; a positive one
    // stops when that share is 0.
    if (co2 == 0 || plant.c_volt == 0 || (plant.c_volt > 0 && globalMultiplier == 0))
        return 0;
    return co2 - CCS_REDUCE_KG * CountFacingCCS(x, y, true);
}

std::uint64_t GetWorldCO2_perhour(double gMultiplier, bool ignore_generators)
{
    std::uint64_t total = 0;
    ForEachPaidCell([&](Place place, const CellRecord& plant) {
        // ZERO_POWER is a marker, not real output, so it must not count.
        if (plant.c_watt <= ZERO_POWER || !IsCellTypeGroup(plant.c_type, CELL_TYPE_SUPPLY) ||
            (ignore_generators && plant.c_type == CELL_TYPE_GENERATOR))
            return;
        const int co2 = GetCellCO2(place.x, place.y);
        if (plant.c_volt < 0)
            total += base::Trunc<std::uint64_t>(static_cast<float>(plant.c_watt) / KILO * static_cast<float>(co2));
        else
            total += base::Trunc<std::uint64_t>(plant.c_watt * gMultiplier / KILO * co2);
    });
    return total;
}

void ReCalcWorldCO2()
{
    worldCO2_kgpersec =
        base::Saturate<int>(GetWorldCO2_perhour(globalMultiplierReal(), false) / base::SECONDS_PER_HOUR);
    notifyScript::ReportPowerChanged();
}

} // namespace theGame
