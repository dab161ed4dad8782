/*
 * Chooses the picture for a cell from its type and its level, charge or fuel, and puts it on the
 * board. Charge and fuel are first reduced to a step, and the setters for storage and generators
 * record the step drawn in `c_systemmark`, so that they replace a picture only when its step
 * changes. That mark is shared with the catch-up, which passes over storage and generators whose
 * mark is 0. In the lookups, -1 for `var` or `type` stands for the cell's own value.
 */
#include "grid/cell_sprites.h"

#include "base/numeric.h"
#include "grid/board.h"
#include "grid/power/storage.h"
#include "ui/objects/board_objects.h"
#include "ui/sprites.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace theGame {
namespace {

/// By cell type. Where a type has a sprite for each level, the last character is that level.
constexpr std::array<std::string_view, CELL_TYPE_MAX> SPRITE_NAMES{"",
                                                                   "del",
                                                                   "wind1",
                                                                   "wire1",
                                                                   "capacitor0",
                                                                   "station_low",
                                                                   "station_high",
                                                                   "tower",
                                                                   "coal1_0",
                                                                   "station_low_over",
                                                                   "station_high_over",
                                                                   "battery0",
                                                                   "battery_over",
                                                                   "ccs_coal1",
                                                                   "coal2_0",
                                                                   "coal3_0",
                                                                   "water_0",
                                                                   "gas_0",
                                                                   "ccs_gas1",
                                                                   "nuclear_0",
                                                                   "supernuclear_0",
                                                                   "lock",
                                                                   "solar",
                                                                   "generator_dc_0",
                                                                   "manual1",
                                                                   "distribution",
                                                                   "coal4_0",
                                                                   "station_grand",
                                                                   "station_grand_over",
                                                                   "fusion",
                                                                   "lock",
                                                                   "forest"};

// Ten steps cover the tank: step 1 is kept for empty, and the top one begins at 8 * 2772 = 22176
// seconds.
constexpr int FUEL_SECONDS_PER_STEP = 2772;
constexpr int FUEL_STEPS = 10;

bool HasLevelSprites(int type)
{
    return IsCellTypeGroup(type, CELL_TYPE_LEVELABLE) || type == CELL_TYPE_MANUAL;
}

/// 1 to 5 by fifths of the capacity, 6 when full.
int FillStep(int charge, int capacity)
{
    // The shares are cut to whole units, as charge is counted. A capacity of 1000 gives the limits
    // 200, 400, 600, 800 and 1000; a charge of 450 reaches two of them and so gets step 3.
    const auto share = [capacity](float part) { return base::Trunc<int>(static_cast<float>(capacity) * part); };
    const std::array limits{capacity / 5, share(0.4f), share(0.6f), share(0.8f), capacity};
    return 1 + static_cast<int>(std::ranges::count_if(limits, [charge](int limit) { return charge >= limit; }));
}

/// 1 for an empty tank, up to 10.
int FuelStep(int fuel)
{
    // The 2 keeps a tank with any fuel apart from an empty one: 1 second gives step 2, 2772
    // seconds give step 3.
    return fuel <= 0 ? 1 : std::min(fuel / FUEL_SECONDS_PER_STEP + 2, FUEL_STEPS);
}

const Picture& FillSprite(int type, int step)
{
    // Steps count from 1 and the pictures from 0. `at` throws if a list holds fewer pictures than
    // there are steps.
    return (type == CELL_TYPE_CAPACITOR ? varlist::sprites_capacitor : varlist::sprites_battery).at(step - 1);
}

const Picture& FuelSprite(int step)
{
    return varlist::sprites_generator.at(step - 1);
}

int VarOrCells(int var, int x, int y)
{
    // Passing a value lets a caller get the picture for a charge, fuel or level that the cell does
    // not hold.
    return var == -1 ? Cell(x, y).c_var : var;
}

int TypeOrCells(int type, int x, int y)
{
    return type == -1 ? Cell(x, y).c_type : type;
}

} // namespace

scene::Object CreateBoardSprite(std::string name, Vec2 position, Picture picture)
{
    // The clone of the empty cell goes under `cellsList` with the other board cells, and only its
    // name, position and picture are set here.
    const scene::Object object = varlist::emptyCellField.Clone(varlist::cellsList);
    object.SetName(std::move(name));
    object.SetPosition(position);
    object.SetSprite(std::move(picture));
    return object;
}

Picture GetCellTypeSprite(int celltype_id)
{
    // The type is the index into SPRITE_NAMES, so an id outside the table must be turned away
    // first; it gets an empty picture, as does the void type.
    if (celltype_id <= CELL_TYPE_VOID || celltype_id >= CELL_TYPE_MAX)
        return {};
    return varlist::GetSprite(SPRITE_NAMES[celltype_id]);
}

Picture GetCellTypeSpriteByLevel(int x, int y, int var, int type)
{
    type = TypeOrCells(type, x, y);
    // Storage without a capacity has no fill steps to work out, so it falls through to the lookups
    // by name.
    if (IsCellTypeGroup(type, CELL_TYPE_CAPABATTGROUP) && GetStorageCapacity(type) != 0)
        return FillSprite(type, FillStep(VarOrCells(var, x, y), GetStorageCapacity(type)));
    if (type == CELL_TYPE_GENERATOR)
        return FuelSprite(FuelStep(VarOrCells(var, x, y)));
    if (!HasLevelSprites(type))
        return GetCellTypeSprite(type);

    // The table holds constant text, so the name is copied before its last character is exchanged:
    // "coal1_0" at level 3 becomes "coal1_3". Only one character is removed, which is why the
    // names in the table must end in a single digit.
    std::string name(SPRITE_NAMES[type]);
    name.pop_back();
    return varlist::GetSprite(name + std::to_string(VarOrCells(var, x, y)));
}

void SetCapacitorSpriteByCapacity(int x, int y, int var, int type)
{
    type = TypeOrCells(type, x, y);
    if (!IsCellTypeGroup(type, CELL_TYPE_CAPABATTGROUP) || GetStorageCapacity(type) == 0)
        return;

    const int step = FillStep(VarOrCells(var, x, y), GetStorageCapacity(type));
    // The size of the mark is the step last drawn and its sign is a separate state, so only the
    // size is compared. Steps start at 1, so a mark of 0 matches none and forces a redraw.
    int& mark = Cell(x, y).c_systemmark;
    if (std::abs(mark) == step)
        return;
    // The sign survives the change of step: at step 4, a mark of 3 becomes 4 and -3 becomes -4. A
    // mark of 0 turns negative.
    mark = mark < 1 ? -step : step;
    Cell_go(x, y).SetSprite(FillSprite(type, step));
}

void SetGeneratorSpriteByFuel(int x, int y, int var, int type)
{
    if (TypeOrCells(type, x, y) != CELL_TYPE_GENERATOR)
        return;

    const int step = FuelStep(VarOrCells(var, x, y));
    int& mark = Cell(x, y).c_systemmark;
    // Here the sign counts too, unlike with storage. ShowFuel in the catch-up clears the mark to 0
    // first, which no step equals, so that the picture is replaced even at an unchanged step.
    if (mark == step)
        return;
    mark = step;
    Cell_go(x, y).SetSprite(FuelSprite(step));
}

void SetCellTypeSpriteByLevel(int x, int y)
{
    // Cells of other types keep the picture they have.
    if (HasLevelSprites(Cell(x, y).c_type))
        Cell_go(x, y).SetSprite(GetCellTypeSpriteByLevel(x, y, -1, -1));
}

} // namespace theGame
