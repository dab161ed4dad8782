#pragma once

#include "grid/cell_types.h"
#include "grid/place.h"

#include <array>

namespace theGame {

/// Everything the game knows about one place.
struct CellRecord {
    /// A CellType; 0 on an empty place.
    int c_type = 0;
    /// 0 while not paid for, else 1 or a state of the type's own: a wind plant's wind speed; the fill step 1..6 of
    /// storage, negated while a battery hangs on a tower; a diesel generator's fuel step 1..10; a hand-cranked
    /// generator's crank value; SYSTEM_MARK_STATION_OVER; a distribution station's capacitors plus one, negated
    /// until its stubs are redrawn.
    int c_systemmark = 0;
    /// Kilowatts: what a plant delivers (negative at rest), or what reaches any other cell.
    int c_watt = 0;
    /// Of plants and wire parts, the cell id at which their power ends: positive for a tower, negated for storage or
    /// a distribution station, 0 when not connected. A tower holds its own id.
    int c_volt = 0;
    /// The wire that starts or runs here, or 0.
    int c_wire = 0;
    /// The editing pages' selection mark.
    int c_mark = 0;
    /// A level, a charge, seconds of fuel, a wire part's entry direction * 10 + exit direction, the direction from a
    /// carbon-capture unit to its plant, or whether a distribution station also feeds diagonally.
    int c_var = 0;

    friend bool operator==(const CellRecord&, const CellRecord&) = default;
};

/// The board: `Cell(x, y).c_type`.
inline BoardArray<CellRecord> Cell;
/// Calls `visit(place, cell)` for every cell that is paid for (`c_systemmark` not 0), in the order of `ALL_PLACES`,
/// which is that of the cell ids. Most places hold nothing; they are passed over without being looked up.
template <typename Visit>
void ForEachPaidCell(Visit&& visit)
{
    auto cell = Cell.begin();
    for (int id = 0; id < PLACE_COUNT; ++id, ++cell) {
        if (cell->c_systemmark != 0)
            visit(ALL_PLACES[id], *cell);
    }
}

/// The fraction of a kWh that a battery holds beyond its `c_var`.
inline BoardArray<float> CellVarBuffor;
/// The board rows that changed since the last save, as [x / 11][y].
inline std::array<std::array<bool, MAX_CELLS>, MAX_PARTS_SECTORS_SVPC> isSectorToSave{};

/// Writes `c_var` and `c_type`, each unless -1, and marks the row for saving. Whatever must outlive the run is
/// changed through here.
void SetCellVar(int x, int y, int var, int type);

/// Makes the sprite object of the cell already written to the board; turned a quarter with `isrot`, in the look of
/// an unpaid cell with `isalpha`.
void CreateCell(int x, int y, bool isrot, bool isalpha);
/// Starts the object's appear animation or, with `destroy`, its vanishing.
void FinishCreateCell(int x, int y, bool destroy);
/// Empties the place. With `delayDestroy` the object is left to its vanish animation.
void DestroyCell(int x, int y, bool delayDestroy);
/// Moves a built cell, whose wires are already gone, to an empty place.
void MoveCell(int x, int y, int new_x, int new_y);

} // namespace theGame
