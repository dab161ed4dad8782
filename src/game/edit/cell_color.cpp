/*
 * Chooses the tint of a cell's sprite from its record and applies it. Callers that want the colour
 * of a state go through SetCellColor, which leaves cells in a pending delete offer alone. TintCell
 * has no such check, so the offer can paint its red through it.
 */
#include "game/edit/cell_color.h"

#include "game/edit/confirm_delete.h"
#include "game/edit/surroundings.h"
#include "game/loop/frame_loop.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/colors.h"
#include "grid/constants.h"
#include "grid/economy/supply.h"
#include "grid/power/power_flow.h"
#include "persistence/log/error_log.h"

#include <fmt/core.h>

namespace theGame {
namespace {

bool GridSells()
{
    return globalMultiplier != 0;
}

Color WireColor(const CellRecord& part)
{
    if (part.c_watt <= ZERO_POWER)
        return colors::WHITE;
    // The sign of c_volt picks the branch: positive is blue only while globalMultiplier is not 0,
    // zero is grey, and negative is orange at capacitor voltage or else blue.
    if (part.c_volt > 0)
        return GridSells() ? color_blue4 : colors::WHITE;
    if (part.c_volt == 0)
        return colors::GREY;
    return GetDestCellVoltage(part.c_volt) == CAPACITOR_kiloVOLTAGE ? color_orange1 : colors::BLUE;
}

Color PlantColor(const CellRecord& plant)
{
    // A negative c_volt counts as working even while globalMultiplier is 0.
    const bool idle = plant.c_volt == 0 || (plant.c_volt > 0 && !GridSells());
    return idle ? colors::GREY : colors::WHITE;
}

Color ColorByState(Place place)
{
    const CellRecord& cell = Cell(place);
    if (cell.c_type == CELL_TYPE_WIRE)
        return WireColor(cell);
    if (IsCellTypeGroup(cell.c_type, CELL_TYPE_SUPPLY))
        return PlantColor(cell);
    // A capture unit shows the state of the plant it faces, so it turns grey together with it.
    if (IsCellTypeGroup(cell.c_type, CELL_TYPE_CCS))
        return PlantColor(Cell(PlantOf(place)));
    if (IsCellTypeGroup(cell.c_type, CELL_TYPE_CAPABATTGROUP) && cell.c_var == 0)
        return colors::GREY;
    return colors::WHITE;
}

} // namespace

void SetCellColor(int x, int y, int setcolor)
{
    const Place place{x, y};
    if (IsAwaitingConfirmDelete(place))
        return; // it stays red, and gets the colour of its state when the offer ends
    if (setcolor == CELL_COLOR_BY_STATE)
        TintCell(place, ColorByState(place));
    else
        TintCell(place, setcolor == CELL_COLOR_MARKED ? colors::BLACK : colors::WHITE);
}

void RestoreCellColor(Place place)
{
    SetCellColor(place.x, place.y, CELL_COLOR_BY_STATE);
}

void TintCell(Place place, Color color)
{
    // A missing sprite is an error only once the board is loaded and the cell holds a building.
    if (const scene::Object sprite = Cell_go(place))
        sprite.SetColor(color);
    else if (loaded && Cell(place).c_type >= CELL_TYPE_WIND)
        ToLog(fmt::format("[error] at 0xC6:{}:{}", place.x, place.y));
}

} // namespace theGame
