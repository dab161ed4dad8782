/*
 * Works out the current through a station from its power and the voltage at the end of its path,
 * and compares it with the limit of its type. CheckStationOver marks a station that is over and
 * starts one timer for all of them; SetAllStationOver burns the marked ones and deletes their
 * wires, and RepairStation brings back the working type. The check for now and the forecast both
 * read a Load, which is absent while no current can flow.
 */
#include "grid/power/stations.h"

#include "base/numeric.h"
#include "game/loop/frame_loop.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/economy/supply.h"
#include "grid/power/power_flow.h"
#include "grid/power/wires.h"
#include "ui/sound.h"

#include <algorithm>
#include <optional>

namespace theGame {
namespace {

struct StationForms {
    CellType working;
    CellType burnt;
};
constexpr std::array<StationForms, 3> STATIONS{{
    {CELL_TYPE_STATION, CELL_TYPE_STATION_OVER},
    {CELL_TYPE_STATION_HIGH, CELL_TYPE_STATION_HIGH_OVER},
    {CELL_TYPE_STATION_GRAND, CELL_TYPE_STATION_GRAND_OVER},
}};

/// What passes through a station.
struct Load {
    int kiloWatts;
    int kiloVolts;
    bool onGrid;

    // Whole amperes, rounded down: 5000 kW at 10 kV are 500 A. LoadOf rules out a voltage of 0.
    int FullAmps() const { return kiloWatts / kiloVolts; }
    /// On the grid only the power that is used flows.
    int AmpsNow() const
    {
        return onGrid ? base::Trunc<int>(globalMultiplierReal() * kiloWatts) / kiloVolts : FullAmps();
    }
};

/// None while no current can flow.
std::optional<Load> LoadOf(const CellRecord& station)
{
    if (station.c_wire < WIRE_MIN_COUNT)
        return std::nullopt;
    // The first part of the wire holds the end of the path; a positive one means the grid.
    const int pathEnd = Cell(WireCell.at(station.c_wire).front()).c_volt;
    const Load load{station.c_watt, GetDestCellVoltage(pathEnd), pathEnd > 0};
    if (load.kiloVolts <= 0 || (load.onGrid && globalMultiplier == 0))
        return std::nullopt;
    return load;
}

void ChangeStationType(int x, int y, int var, CellType type)
{
    SetCellVar(x, y, var, type);
    Cell_go(x, y).SetSprite(GetCellTypeSprite(type));
}

void BurnStation(int x, int y, CellType burnt)
{
    // The warning may have been caught in the middle of a blink.
    const scene::Object object = Cell_go(x, y);
    object.SetScale(CELL_SCALE_MINI);
    object.SetColor(colors::WHITE);
    object.SetRotation(0);

    DeleteWire(Cell(x, y).c_wire);
    ChangeStationType(x, y, -1, burnt);
    // Overwrites the overload mark, which would otherwise stay on the burnt station.
    Cell(x, y).c_systemmark = 1;
}

} // namespace

int GetStationMaxAmper(int celltype_id)
{
    switch (celltype_id) {
    case CELL_TYPE_STATION:
    case CELL_TYPE_STATION_OVER:
        return STATION_MAX_AMPER;
    case CELL_TYPE_STATION_HIGH:
    case CELL_TYPE_STATION_HIGH_OVER:
        return STATION_HIGH_MAX_AMPER;
    default:
        return STATION_GRAND_MAX_AMPER;
    }
}

bool CheckStationOver(int x, int y, bool nocall)
{
    CellRecord& station = Cell(x, y);
    if (!loaded || !IsCellTypeGroup(station.c_type, CELL_TYPE_STATIONGROUP))
        return false;
    const std::optional<Load> load = LoadOf(station);
    if (!load)
        return false;

    const int limit = GetStationMaxAmper(station.c_type);
    // Amps are held below the factor so that one number can carry both values: 1200 A at 10 kV is
    // noted as ten times the factor plus 1200.
    const int amps = std::min(load->AmpsNow(), STATION_OVER_KILOVOLT_FACTOR - 1);
    if (amps <= limit || nocall)
        return amps > limit;

    const int noted = base::SaturatingAdd(amps, std::int64_t{load->kiloVolts} * STATION_OVER_KILOVOLT_FACTOR);
    SetCellVar(x, y, noted, -1);
    station.c_systemmark = SYSTEM_MARK_STATION_OVER;
    // A running countdown is left alone, so a station marked later burns along with the first.
    // With a limit of 1000 A, 2001 A halves the time and 2000 A does not.
    if (setAllStationOverTimer == 0)
        setAllStationOverTimer = amps > 2 * limit ? STATION_OVER_SECONDS / 2 : STATION_OVER_SECONDS;
    return true;
}

bool IsStationOverloaded(int x, int y)
{
    const std::optional<Load> load = LoadOf(Cell(x, y));
    if (!load)
        return false;

    const int limit = GetStationMaxAmper(Cell(x, y).c_type);
    const int ampsAtPeak = base::Trunc<int>(globalMultiplierRealMax() * load->kiloWatts / load->kiloVolts);
    // The second test catches a station that the peak spares: 12000 kW at 10 kV are 1200 A in
    // full, but 960 at a peak of 0.8. With 600 A flowing now and a limit of 1000, it still counts
    // as overloaded.
    return ampsAtPeak > limit || (load->AmpsNow() < load->FullAmps() && load->FullAmps() > limit);
}

void SetAllStationOver()
{
    bool anyBurnt = false;
    for (const auto [x, y] : ALL_PLACES) {
        if (Cell(x, y).c_systemmark != SYSTEM_MARK_STATION_OVER)
            continue;
        // Other types keep other things in `c_systemmark`, such as the wind speed of a wind plant,
        // so the mark alone does not prove a station.
        const auto forms = std::ranges::find(STATIONS, Cell(x, y).c_type, &StationForms::working);
        if (forms != STATIONS.end()) {
            BurnStation(x, y, forms->burnt);
            anyBurnt = true;
        }
    }
    if (anyBurnt)
        Sound(varlist::soundKick);
}

void RepairStation(int x, int y)
{
    const auto forms = std::ranges::find(STATIONS, Cell(x, y).c_type, &StationForms::burnt);
    // Writing 0 clears the amps and kilovolts noted during the overload.
    if (forms != STATIONS.end())
        ChangeStationType(x, y, 0, forms->working);
}

} // namespace theGame
