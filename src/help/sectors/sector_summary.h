// The figures of the sector overview, apart from the page that shows them.
#pragma once

#include "grid/cell_types.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace theGame {

/// The plants that the overview counts, in the order of its columns.
inline constexpr std::array SECTOR_COLUMNS{CELL_TYPE_GENERATOR, CELL_TYPE_WIND,  CELL_TYPE_SOLAR,       CELL_TYPE_WATER,
                                           CELL_TYPE_COAL1,     CELL_TYPE_COAL2, CELL_TYPE_COAL3,       CELL_TYPE_GAS,
                                           CELL_TYPE_NUCLEAR,   CELL_TYPE_COAL4, CELL_TYPE_SUPERNUCLEAR};

/// One row of the overview: a bought region, or all of them together.
struct SectorSummary {
    int region = -1;
    int kiloVolts = 0;

    // What reaches the tower, from plants anywhere on the board.
    std::int64_t towerKiloWatts = 0;
    std::uint64_t soldKiloWatts = 0;
    double powerPercent = 0; ///< Of the whole grid's line power.
    double loss = 0;         ///< The share of the plants' power that the wires lose; not shown unless above 0.
    std::int64_t co2PerHour = 0;
    double co2PerMWh = 0;

    // What stands in the region.
    std::array<int, SECTOR_COLUMNS.size()> plants{};
    int disconnectedPlants = 0;
    int towerBatteries = 0;
    int captureUnits = 0;
    std::int64_t captureKiloWatts = 0;
    int levels = 0;
    int maxLevels = 0;
};

/// One summary for each bought region, in the order of their ids.
std::vector<SectorSummary> SummarizeSectors();

/// Their sums, with the mean voltage and the mean loss.
SectorSummary TotalOfSectors(std::span<const SectorSummary> sectors);

/// A row's last line: loss, carbon capture, disconnected plants, tower batteries and levels.
std::string DescribeSector(const SectorSummary& sector);

enum class SectorColumn { Name, Power, CO2, Volts };

struct SectorOrder {
    SectorColumn column = SectorColumn::Power;
    bool descending = true;

    /// The order after a tap on a column's button: the same column turns round, another starts with its best first.
    SectorOrder AfterTapOn(SectorColumn tapped) const;
};

/// Indices into `sectors` from the top row down. Equal rows keep their order.
std::vector<int> SortSectors(std::span<const SectorSummary> sectors, SectorOrder order);

} // namespace theGame
