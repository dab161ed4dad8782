/*
 * Picks the pictures of wire parts and stations. The direction code of a part chooses a straight
 * piece or a corner and how it is turned or mirrored, while the current at the first part of a
 * wire chooses one thickness for all its parts. A station swaps between its plain sprite and an
 * arrow sprite, and the sprite it shows is the only record here of which one is on.
 */
#include "grid/power/wire_sprites.h"

#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/power/power_flow.h"
#include "grid/power/wires.h"
#include "ui/sprites.h"

#include <algorithm>

namespace theGame {
namespace {

/// The currents from which a wire is drawn one class thicker.
constexpr std::array AMP_CLASS_LIMITS{1000, 10000, 20000, 28000};

/// The corner is drawn joining the left and the top edge; these turns need it mirrored.
constexpr std::array FLIPPED_X{12, 43, 32, 41};
// 12 is in both lists and gets mirrored both ways, 14 only in this one, 21 in neither. The codes
// come in pairs because 12 followed backwards is 43, the same corner.
constexpr std::array FLIPPED_Y{12, 43, 14, 23};

bool IsStraight(int code)
{
    return WireEntryDirection(code) == WireExitDirection(code);
}

bool IsWorkingStation(int x, int y)
{
    return IsCellTypeGroup(Cell(x, y).c_type, CELL_TYPE_STATIONGROUP);
}

Picture ArrowSprite(int x, int y)
{
    return varlist::GetSprite(GetCellTypeSprite(Cell(x, y).c_type).Name() + "2");
}

} // namespace

WireSprite GetSpriteWireByDirection(int dir)
{
    if (WireEntryDirection(dir) == 0)
        return {};
    if (IsStraight(dir))
        return {.sprite = varlist::sprites_wire.front(), .rotation = WireEntryDirection(dir) % 2 != 0};
    return {.sprite = varlist::sprites_wire_cross.front(),
            .flipx = std::ranges::count(FLIPPED_X, dir) != 0,
            .flipy = std::ranges::count(FLIPPED_Y, dir) != 0};
}

int GetWireSpriteByAmps(int amps)
{
    // Classes run from 1 to 5: 15000 A reaches two limits and gives 3, and exactly 1000 A gives 2.
    return 1 + static_cast<int>(std::ranges::count_if(AMP_CLASS_LIMITS, [amps](int limit) { return amps >= limit; }));
}

void SetWireSpriteByAmps(int wire_id, int wiresprite)
{
    // -1 asks for the class that fits the present current. Classes start at 1, so the sprite lists
    // are read at one less.
    const int ampClass = wiresprite == -1 ? GetWireSpriteByAmps(GetWireAmps(wire_id)) : wiresprite;
    for (const Place part : WireParts(wire_id)) {
        const auto& sprites = IsStraight(Cell(part).c_var) ? varlist::sprites_wire : varlist::sprites_wire_cross;
        Cell_go(part).SetSprite(sprites.at(ampClass - 1));
    }
}

void SetStationArrowSprite(int x, int y)
{
    if (IsWorkingStation(x, y))
        Cell_go(x, y).SetSprite(ArrowSprite(x, y));
}

void ClearStationArrowSprite(int x, int y)
{
    if (!IsWorkingStation(x, y))
        return;
    Cell_go(x, y).SetSprite(GetCellTypeSprite(Cell(x, y).c_type));
    Cell_go(x, y).SetRotation(0);
}

bool GetStationArrowSprite(int x, int y)
{
    return IsWorkingStation(x, y) && Cell_go(x, y).GetSprite() == ArrowSprite(x, y);
}

} // namespace theGame
