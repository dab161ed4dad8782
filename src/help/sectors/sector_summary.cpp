/*
 * Computes the rows of the overview from the current board and keeps nothing between calls.
 * SummarizeSectors walks the board once, counting buildings in the region where they stand but
 * crediting a plant's power and CO2 to the region of the tower that its path ends at. ReadTower
 * then turns those sums into a row for each bought region. TotalOfSectors, SortSectors and
 * DescribeSector work on finished rows and leave them unchanged.
 */
#include "help/sectors/sector_summary.h"

#include "base/numeric.h"
#include "game/edit/surroundings.h"
#include "grid/board.h"
#include "grid/constants.h"
#include "grid/economy/emissions.h"
#include "grid/economy/supply.h"
#include "grid/power/power_flow.h"
#include "grid/power/storage.h"
#include "grid/regions.h"
#include "ui/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace theGame {
namespace {

/// What the plants whose paths end at one tower put into their wires.
struct Feed {
    // Measured before the wires take their loss; ReadTower compares it with what the tower
    // receives.
    std::int64_t kiloWatts = 0;
    // Already scaled by the sold share, unlike the power above.
    std::int64_t co2PerHour = 0;
};

void AddFeed(Feed& feed, Place plant, double soldShare)
{
    const int kiloWatts = Cell(plant).c_watt;
    feed.kiloWatts += kiloWatts;
    // Truncated for each plant before adding, so fractions do not build up: two plants at 0.6 add
    // 0, not 1.
    feed.co2PerHour +=
        base::Trunc<std::int64_t>(soldShare * (static_cast<float>(kiloWatts) / KILO) * GetCellCO2(plant.x, plant.y));
}

void CountCaptureUnit(SectorSummary& sector, Place unit)
{
    const CellRecord& plant = Cell(PlantOf(unit));
    // Capture power follows from the plant that the unit belongs to, by its type and c_var, not
    // from the plant's present c_watt. The product is widened to 64 bits before it is multiplied.
    const std::int64_t plantKiloWatts = std::int64_t{CellTypeKiloWatts.at(plant.c_type)} * plant.c_var;
    ++sector.captureUnits;
    sector.captureKiloWatts += base::Trunc<int>(static_cast<float>(plantKiloWatts) * CCS_POWER_REDUCE);
}

// The tests are independent, so one building can count under several headings.
void CountBuilding(SectorSummary& sector, Place place)
{
    const CellRecord& cell = Cell(place);
    // For a plant, c_volt holds the id of the cell where its path ends; 0 means that it has no
    // connection.
    if (cell.c_volt == 0 && IsCellTypeGroup(cell.c_type, CELL_TYPE_SUPPLY))
        ++sector.disconnectedPlants;
    if (IsCellTypeGroup(cell.c_type, CELL_TYPE_LEVELABLE)) {
        sector.levels += cell.c_var;
        sector.maxLevels += CELL_TYPE_SUPPLY_MAXLVL;
    }
    if (IsCellTypeGroup(cell.c_type, CELL_TYPE_CCS))
        CountCaptureUnit(sector, place);
    // The position in SECTOR_COLUMNS is also the index into plants; types not listed there are
    // skipped.
    if (const auto column = std::ranges::find(SECTOR_COLUMNS, cell.c_type); column != SECTOR_COLUMNS.end())
        ++sector.plants[column - SECTOR_COLUMNS.begin()];
}

double CO2Intensity(const SectorSummary& sector, double soldShare)
{
    // The CO2 figure already contains the sold share, so the share cancels out and wire loss
    // remains. If plants make 100 MW at 800 per MWh, 80 MW arrive and half is sold, this is 40000
    // / 40 = 1000.
    const double soldMegaWatts = soldShare * (static_cast<float>(sector.towerKiloWatts) / KILO);
    return base::Divide(static_cast<float>(sector.co2PerHour), soldMegaWatts);
}

// Needs sector.region to be set, since the tower is found through it.
void ReadTower(SectorSummary& sector, const Feed& feed, double soldShare)
{
    const Place tower = GetCentralCellFromRegion(sector.region);
    sector.kiloVolts = GetDestCellVoltage(ConvertCellToID(tower.x, tower.y));
    sector.towerBatteries = temp_GetTowerBatteriesCount(tower.x, tower.y);
    sector.towerKiloWatts = Cell(tower).c_watt;
    sector.co2PerHour = feed.co2PerHour;
    sector.co2PerMWh = CO2Intensity(sector, soldShare);

    const double sold = soldShare * static_cast<double>(sector.towerKiloWatts);
    // With nothing sold, the sold power, loss and percentage keep their initial 0.
    if (sold <= 0)
        return;
    sector.soldKiloWatts = base::Trunc<std::uint64_t>(sold);
    // 1000 kW fed in and 950 kW received give 50 / 1000 = 0.05, a loss of 5%.
    sector.loss = base::Divide(static_cast<double>(feed.kiloWatts - sector.towerKiloWatts), feed.kiloWatts);
    // Dividing by one hundredth of the line power yields percent directly: 250 kW of 1000 kW is
    // 250 / 10 = 25.
    sector.powerPercent = static_cast<double>(base::Divide(sector.towerKiloWatts, powerLinePowerKiloWatt / 100));
}

// Voltage and loss are only summed here; TotalOfSectors turns them into means. The intensity and
// the percentage are left out because they cannot be added up.
void AddTo(SectorSummary& total, const SectorSummary& sector)
{
    total.kiloVolts += sector.kiloVolts;
    total.towerKiloWatts += sector.towerKiloWatts;
    total.soldKiloWatts += sector.soldKiloWatts;
    total.loss += sector.loss;
    total.co2PerHour += sector.co2PerHour;
    std::ranges::transform(total.plants, sector.plants, total.plants.begin(), std::plus{});
    total.disconnectedPlants += sector.disconnectedPlants;
    total.towerBatteries += sector.towerBatteries;
    total.captureUnits += sector.captureUnits;
    total.captureKiloWatts += sector.captureKiloWatts;
    total.levels += sector.levels;
    total.maxLevels += sector.maxLevels;
}

bool IsLess(const SectorSummary& a, const SectorSummary& b, SectorColumn column)
{
    switch (column) {
    case SectorColumn::Name:
        // Needs a real region id, so a total row, whose region stays -1, must not be among the
        // rows sorted by name.
        return Regions.at(a.region) < Regions.at(b.region);
    case SectorColumn::Power:
        return a.soldKiloWatts < b.soldKiloWatts;
    case SectorColumn::CO2:
        return a.co2PerMWh < b.co2PerMWh;
    case SectorColumn::Volts:
        return a.kiloVolts < b.kiloVolts;
    }
    return false;
}

} // namespace

std::vector<SectorSummary> SummarizeSectors()
{
    const double soldShare = globalMultiplierReal();
    std::array<SectorSummary, REGION_COUNT> all{};
    std::array<Feed, REGION_COUNT> feeds{};
    for (const Place place : ALL_PLACES) {
        const CellRecord& cell = Cell(place);
        if (cell.c_type == CELL_TYPE_VOID)
            continue;
        CountBuilding(all[GetRegion(place.x, place.y)], place);
        // The tower may stand in another region than the plant, hence the second region lookup.
        if (cell.c_volt > 0 && IsCellTypeGroup(cell.c_type, CELL_TYPE_SUPPLY)) {
            const Place tower = ConvertIDToCell(cell.c_volt);
            AddFeed(feeds[GetRegion(tower.x, tower.y)], place, soldShare);
        }
    }

    std::vector<SectorSummary> bought;
    for (int region = 0; region < REGION_COUNT; ++region) {
        if (!Regions_active[region])
            continue;
        // Must come before ReadTower, which looks up the tower by this id.
        all[region].region = region;
        ReadTower(all[region], feeds[region], soldShare);
        bought.push_back(all[region]);
    }
    return bought;
}

SectorSummary TotalOfSectors(std::span<const SectorSummary> sectors)
{
    SectorSummary total;
    for (const SectorSummary& sector : sectors)
        AddTo(total, sector);

    // The mean loss leaves out rows without loss, whereas the voltage is averaged over all rows.
    // Losses of 0.04, 0 and 0.08 give 0.12 / 2 = 0.06.
    const auto lossy = std::ranges::count_if(sectors, [](const SectorSummary& sector) { return sector.loss > 0; });
    total.loss = base::Divide(total.loss, lossy);
    total.kiloVolts = base::Divide(total.kiloVolts, static_cast<int>(sectors.size()));
    // Worked out from the summed CO2 and power, so large regions weigh more than they would in a
    // mean of the rows.
    total.co2PerMWh = CO2Intensity(total, globalMultiplierReal());
    total.powerPercent = total.soldKiloWatts != 0 ? 100 : 0;
    return total;
}

std::string DescribeSector(const SectorSummary& sector)
{
    const std::string loss = sector.loss > 0 ? "-" + FormatDecimal(sector.loss * 100, 2) + "%" : "n/a";
    // The first test keeps a region without levelable buildings, at 0/0, from being marked as
    // fully upgraded.
    const bool allAtTopLevel = sector.levels > 0 && sector.levels == sector.maxLevels;
    return fmt::format("{} | <color=lightblue>{}({}W)</color>CCS | <color=silver>{}</color>DIS | "
                       "<color=orange>{}</color>BAT | {}{}{}",
                       loss, sector.captureUnits, FormatValue(base::Saturate<std::uint64_t>(sector.captureKiloWatts)),
                       sector.disconnectedPlants, sector.towerBatteries, sector.levels,
                       allAtTopLevel ? "<color=magenta>/</color>" : "/", sector.maxLevels);
}

SectorOrder SectorOrder::AfterTapOn(SectorColumn tapped) const
{
    if (tapped == column)
        return {column, !descending};
    // Power and voltage start with the highest value on top, names and CO2 with the lowest.
    return {tapped, tapped == SectorColumn::Power || tapped == SectorColumn::Volts};
}

std::vector<int> SortSectors(std::span<const SectorSummary> sectors, SectorOrder order)
{
    std::vector<int> indices(sectors.size());
    std::iota(indices.begin(), indices.end(), 0);
    // Descending order swaps the operands instead of reversing the result, which would also
    // reverse equal rows. Powers 5, 9, 5 give 1, 0, 2; a reversed ascending sort would give 1, 2,
    // 0.
    std::ranges::stable_sort(indices, [&](int a, int b) {
        return order.descending ? IsLess(sectors[b], sectors[a], order.column)
                                : IsLess(sectors[a], sectors[b], order.column);
    });
    return indices;
}

} // namespace theGame
