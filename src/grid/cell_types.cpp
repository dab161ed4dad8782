/*
 * Holds the balance data of the cell types in one table, a row per type, and answers questions
 * from it. Column turns fields of the rows into arrays indexed by type number, all at compile
 * time. Groups, power and CO2 are exported as such arrays, while cost and required level are
 * reached through functions that check the number first. The rules for deleting and moving rest on
 * the numbering and the groups, so a new type takes part in them by its number and row.
 */
#include "grid/cell_types.h"

namespace theGame {
namespace {

struct CellKind {
    CellType type;
    CellGroup groups;
    int kiloWatts;
    int co2;
    std::uint64_t cost;
    int requiredLevel;
};

constexpr CellGroup NO_GROUP{};
constexpr CellGroup THERMAL_PLANT = CELL_TYPE_SOURCE | CELL_TYPE_SUPPLY | CELL_TYPE_LEVELABLE | CELL_TYPE_AC;
constexpr CellGroup DC_PLANT = CELL_TYPE_SOURCE | CELL_TYPE_SUPPLY | CELL_TYPE_DC;
// Source and destination at once, so wires can both enter and leave a station, but no receiver: a
// power path runs on through it.
constexpr CellGroup ANY_STATION = CELL_TYPE_SOURCE | CELL_TYPE_DEST | CELL_TYPE_MINI;
constexpr CellGroup PATH_END = CELL_TYPE_DEST | CELL_TYPE_RECEIVER;

// Rows may stand in any order, since Column files them by `type`, but a type without a row
// silently gets zeros and of two rows for one type the later wins. The solar plant's 12000 kW is
// the day's mean of SOLAR_POWER_KILOWATTS: 20571 times 14 of 24 hours of daylight.
constexpr std::array<CellKind, CELL_TYPE_MAX> KINDS{{
    {CELL_TYPE_VOID, NO_GROUP, 0, 0, 0, 0},
    {CELL_TYPE_SPECIALSERVEREMPTY, NO_CLICKABLE, 0, 0, 0, 0},
    {CELL_TYPE_WIND, DC_PLANT, 4000, 0, 5000, 0},
    {CELL_TYPE_WIRE, NO_CLICKABLE, 0, 0, 0, 0},
    {CELL_TYPE_CAPACITOR, PATH_END | CELL_TYPE_CAPABATTGROUP, 0, 0, 10, 0},
    {CELL_TYPE_STATION, ANY_STATION | CELL_TYPE_STATIONGROUP, 0, 0, 5000, 0},
    {CELL_TYPE_STATION_HIGH, ANY_STATION | CELL_TYPE_STATIONGROUP, 0, 0, 100'000, CELL_TYPE_STATION_HIGH_REQ_LVL},
    {CELL_TYPE_TOWER, PATH_END, 0, 0, 5'000'000, 0},
    {CELL_TYPE_COAL1, THERMAL_PLANT, 10000, 1800, 36000, 0},
    {CELL_TYPE_STATION_OVER, ANY_STATION | CELL_TYPE_OVERSTATGROUP, 0, 0, 0, 0},
    {CELL_TYPE_STATION_HIGH_OVER, ANY_STATION | CELL_TYPE_OVERSTATGROUP, 0, 0, 0, 0},
    {CELL_TYPE_BATTERY, PATH_END | CELL_TYPE_CAPABATTGROUP, 0, 0, 15000, 0},
    {CELL_TYPE_BATTERY_OVER, NO_GROUP, 0, 0, 0, 0},
    {CELL_TYPE_CCS_COAL, CELL_TYPE_CCS | NO_CLICKABLE, 0, 0, 0, CELL_TYPE_CCS_REQ_LVL},
    {CELL_TYPE_COAL2, THERMAL_PLANT, 40000, 1585, 180'000, CELL_TYPE_COAL2_REQ_LVL},
    {CELL_TYPE_COAL3, THERMAL_PLANT, 160000, 1370, 900'000, CELL_TYPE_COAL3_REQ_LVL},
    {CELL_TYPE_WATER, DC_PLANT | CELL_TYPE_LEVELABLE, 21000, 0, 450'000, CELL_TYPE_WATER_REQ_LVL},
    {CELL_TYPE_GAS, THERMAL_PLANT, 250000, 900, 3'000'000, CELL_TYPE_GAS_REQ_LVL},
    {CELL_TYPE_CCS_GAS, CELL_TYPE_CCS | NO_CLICKABLE, 0, 0, 0, CELL_TYPE_CCS_REQ_LVL},
    {CELL_TYPE_NUCLEAR, THERMAL_PLANT, 500000, 0, 10'000'000, CELL_TYPE_NUCLEAR_REQ_LVL},
    {CELL_TYPE_SUPERNUCLEAR, THERMAL_PLANT, 2000000, 0, 50'000'000, CELL_TYPE_SUPERNUCLEAR_REQ_LVL},
    {CELL_TYPE_LOCK, NO_GROUP, 0, 0, 0, 0},
    {CELL_TYPE_SOLAR, DC_PLANT, 12000, 0, 100'000, CELL_TYPE_SOLAR_REQ_LVL},
    {CELL_TYPE_GENERATOR, DC_PLANT | CELL_TYPE_MINI | CELL_TYPE_ZEROPOWERGROUP, 4000, 2000, 500, 0},
    {CELL_TYPE_MANUAL, DC_PLANT | CELL_TYPE_ZEROPOWERGROUP, 6000, 0, 1, 0},
    {CELL_TYPE_DISTRIBUTION, PATH_END, 0, 0, 250, 0},
    {CELL_TYPE_COAL4, THERMAL_PLANT, 1000000, 360, 9'000'000, CELL_TYPE_COAL4_REQ_LVL},
    {CELL_TYPE_STATION_GRAND, ANY_STATION | CELL_TYPE_STATIONGROUP, 0, 0, 250'000'000, CELL_TYPE_STATION_GRAND_REQ_LVL},
    {CELL_TYPE_STATION_GRAND_OVER, ANY_STATION | CELL_TYPE_OVERSTATGROUP, 0, 0, 0, 0},
    {CELL_TYPE_FUSION, CELL_TYPE_SOURCE | CELL_TYPE_SUPPLY | CELL_TYPE_AC, 59644444, 0, 1'350'000'000,
     CELL_TYPE_FUSION_REQ_LVL},
    {CELL_TYPE_MINE, NO_GROUP, 0, 0, 1000, 0},
    {CELL_TYPE_FOREST, NO_CLICKABLE, 0, 0, 0, 0},
}};

/// One column of the table, by cell type.
template <typename T>
constexpr std::array<T, CELL_TYPE_MAX> Column(T CellKind::*field)
{
    std::array<T, CELL_TYPE_MAX> column{};
    for (const CellKind& kind : KINDS)
        column[kind.type] = kind.*field;
    return column;
}

// These two stay private, so that reading them goes through the range check.
constexpr auto COSTS = Column(&CellKind::cost);
constexpr auto REQUIRED_LEVELS = Column(&CellKind::requiredLevel);

// Also turns away -1, so the "none" of GetCellTypeCCSType can be passed on to the lookups, which
// then give 0.
constexpr bool IsCellType(int number)
{
    return number >= 0 && number < CELL_TYPE_MAX;
}

} // namespace

// constinit guarantees that the arrays are filled before any code runs, so start-up code in other
// files can read them.
constinit const std::array<CellGroup, CELL_TYPE_MAX> CellTypeGroup = Column(&CellKind::groups);
constinit const std::array<int, CELL_TYPE_MAX> CellTypeKiloWatts = Column(&CellKind::kiloWatts);
constinit const std::array<int, CELL_TYPE_MAX> CellTypeCO2 = Column(&CellKind::co2);

std::uint64_t GetCellTypeCost(int celltype_id)
{
    return IsCellType(celltype_id) ? COSTS[celltype_id] : 0;
}

int GetCellTypeRequiredLevel(int celltype_id)
{
    return IsCellType(celltype_id) ? REQUIRED_LEVELS[celltype_id] : 0;
}

// Only these four plants have a match. COAL4 gets -1 like the nuclear plants, so test the result
// before indexing with it.
int GetCellTypeCCSType(int celltype_id)
{
    switch (celltype_id) {
    case CELL_TYPE_COAL1:
    case CELL_TYPE_COAL2:
    case CELL_TYPE_COAL3:
        return CELL_TYPE_CCS_COAL;
    case CELL_TYPE_GAS:
        return CELL_TYPE_CCS_GAS;
    default:
        return -1;
    }
}

// The lower bound shuts out the two empty types, which are numbered below CELL_TYPE_WIND. Burnt
// types pass.
bool IsCellTypeDeletable(int celltype_id)
{
    return celltype_id >= CELL_TYPE_WIND && celltype_id < CELL_TYPE_MAX && celltype_id != CELL_TYPE_TOWER &&
           celltype_id != CELL_TYPE_LOCK && celltype_id != CELL_TYPE_FOREST;
}

// Of the deletable types, this leaves out wires and both carbon-capture units.
bool IsCellTypeMovable(int celltype_id)
{
    return IsCellTypeDeletable(celltype_id) && !IsCellTypeGroup(celltype_id, NO_CLICKABLE);
}

} // namespace theGame
