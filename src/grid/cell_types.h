#pragma once

#include <array>
#include <cstdint>

namespace theGame {

/// What stands on a place. The numbers are saved.
enum CellType : int {
    CELL_TYPE_VOID = 0,
    CELL_TYPE_SPECIALSERVEREMPTY = 1, ///< The inert cell at (0, 0).
    CELL_TYPE_WIND = 2,
    CELL_TYPE_WIRE = 3,
    CELL_TYPE_CAPACITOR = 4,
    CELL_TYPE_STATION = 5,
    CELL_TYPE_STATION_HIGH = 6,
    CELL_TYPE_TOWER = 7,
    CELL_TYPE_COAL1 = 8,
    CELL_TYPE_STATION_OVER = 9, ///< The OVER types are burnt out.
    CELL_TYPE_STATION_HIGH_OVER = 10,
    CELL_TYPE_BATTERY = 11,
    CELL_TYPE_BATTERY_OVER = 12,
    CELL_TYPE_CCS_COAL = 13,
    CELL_TYPE_COAL2 = 14,
    CELL_TYPE_COAL3 = 15,
    CELL_TYPE_WATER = 16,
    CELL_TYPE_GAS = 17,
    CELL_TYPE_CCS_GAS = 18,
    CELL_TYPE_NUCLEAR = 19,
    CELL_TYPE_SUPERNUCLEAR = 20,
    CELL_TYPE_LOCK = 21, ///< Stands in for the tower of a region not yet bought.
    CELL_TYPE_SOLAR = 22,
    CELL_TYPE_GENERATOR = 23, ///< Diesel.
    CELL_TYPE_MANUAL = 24,    ///< Hand-cranked.
    CELL_TYPE_DISTRIBUTION = 25,
    CELL_TYPE_COAL4 = 26,
    CELL_TYPE_STATION_GRAND = 27,
    CELL_TYPE_STATION_GRAND_OVER = 28,
    CELL_TYPE_FUSION = 29,
    CELL_TYPE_MINE = 30,
    CELL_TYPE_FOREST = 31,
};
inline constexpr int CELL_TYPE_MAX = 32;

/// A set of groups of cell types. It is a type of its own so that a group cannot be mistaken for a cell type.
struct CellGroup {
    int bits = 0;
    friend constexpr CellGroup operator|(CellGroup a, CellGroup b) { return {a.bits | b.bits}; }
};

inline constexpr CellGroup CELL_TYPE_SOURCE{1};            ///< A wire may start here: plants and stations.
inline constexpr CellGroup CELL_TYPE_DEST{2};              ///< A wire may end here: receivers and stations.
inline constexpr CellGroup CELL_TYPE_CCS{4};               ///< Carbon-capture units.
inline constexpr CellGroup NO_CLICKABLE{8};                ///< No tap action and no appear animation.
inline constexpr CellGroup CELL_TYPE_SUPPLY{16};           ///< Plants.
inline constexpr CellGroup CELL_TYPE_RECEIVER{32};         ///< A power path ends here.
inline constexpr CellGroup CELL_TYPE_LEVELABLE{64};        ///< Plants with levels 1..4.
inline constexpr CellGroup CELL_TYPE_DC{128};              ///< Feeds only capacitors and distribution stations.
inline constexpr CellGroup CELL_TYPE_MINI{256};            ///< Drawn at CELL_SCALE_MINI.
inline constexpr CellGroup CELL_TYPE_STATIONGROUP{512};    ///< Working stations.
inline constexpr CellGroup CELL_TYPE_AC{1024};             ///< Plants that can feed the grid.
inline constexpr CellGroup CELL_TYPE_ZEROPOWERGROUP{2048}; ///< Generators that can run dry.
inline constexpr CellGroup CELL_TYPE_CAPABATTGROUP{4096};  ///< Storage.
inline constexpr CellGroup CELL_TYPE_OVERSTATGROUP{8192};  ///< Burnt stations.

/// By cell type: its groups, the kilowatts of a level-1 plant, and its kilograms of CO2 per MWh.
extern const std::array<CellGroup, CELL_TYPE_MAX> CellTypeGroup;
extern const std::array<int, CELL_TYPE_MAX> CellTypeKiloWatts;
extern const std::array<int, CELL_TYPE_MAX> CellTypeCO2;

/// The player level from which a type can be built.
inline constexpr int CELL_TYPE_CCS_REQ_LVL = 3;
inline constexpr int CELL_TYPE_SOLAR_REQ_LVL = 5;
inline constexpr int CELL_TYPE_COAL2_REQ_LVL = 6;
inline constexpr int CELL_TYPE_COAL3_REQ_LVL = 10;
inline constexpr int CELL_TYPE_TOWERUPDATE_REQ_LVL = 11;
inline constexpr int CELL_TYPE_WATER_REQ_LVL = 14;
inline constexpr int CELL_TYPE_GAS_REQ_LVL = 17;
inline constexpr int CELL_TYPE_STATION_HIGH_REQ_LVL = 22;
inline constexpr int CELL_TYPE_NUCLEAR_REQ_LVL = 24;
inline constexpr int CELL_TYPE_COAL4_REQ_LVL = 28;
inline constexpr int CELL_TYPE_SUPERNUCLEAR_REQ_LVL = 32;
inline constexpr int CELL_TYPE_STATION_GRAND_REQ_LVL = 36;
inline constexpr int CELL_TYPE_FUSION_REQ_LVL = 37;

inline constexpr int CELL_TYPE_TOWER_MAXLVL = 5;
inline constexpr int CELL_TYPE_SUPPLY_MAXLVL = 4;
/// The level at which one tap winds a hand-cranked generator fully.
inline constexpr int MANUAL_TOP_LEVEL = 2;

/// Whether the type is in any of the given groups. A number that is no cell type is in none.
inline bool IsCellTypeGroup(int celltype_id, CellGroup group_id)
{
    return celltype_id >= 0 && celltype_id < CELL_TYPE_MAX && (CellTypeGroup[celltype_id].bits & group_id.bits) != 0;
}

/// The price of one level-1 cell; 0 for a number that is no cell type.
std::uint64_t GetCellTypeCost(int celltype_id);
/// The player level that building the type takes; 0 when it takes none.
int GetCellTypeRequiredLevel(int celltype_id);
/// The carbon-capture type that fits a plant, or -1.
int GetCellTypeCCSType(int celltype_id);
/// The type that a burnt station or battery was before it burnt; any other type is its own.
constexpr int GetWorkingType(int celltype_id)
{
    switch (celltype_id) {
    case CELL_TYPE_STATION_OVER:
        return CELL_TYPE_STATION;
    case CELL_TYPE_STATION_HIGH_OVER:
        return CELL_TYPE_STATION_HIGH;
    case CELL_TYPE_STATION_GRAND_OVER:
        return CELL_TYPE_STATION_GRAND;
    case CELL_TYPE_BATTERY_OVER:
        return CELL_TYPE_BATTERY;
    default:
        return celltype_id;
    }
}

constexpr bool IsBurntType(int celltype_id)
{
    return GetWorkingType(celltype_id) != celltype_id;
}

bool IsCellTypeDeletable(int celltype_id);
bool IsCellTypeMovable(int celltype_id);

} // namespace theGame
