#pragma once

#include "grid/place.h"
#include "platform/picture.h"
#include "platform/scene/object.h"

#include <string>

namespace theGame {

/// The sprite object of each place; empty for an empty place.
inline BoardArray<scene::Object> Cell_go;

inline constexpr float CELL_SCALE = 2.4f; ///< At rest.
inline constexpr float CELL_SCALE_MINI = 3.0f;
inline constexpr float CELL_SCALE_FULL = 3.125f;   ///< Fills the cell.
inline constexpr float CELL_SCALE_LOAD = 2.55f;    ///< The peak of the charging pulse.
inline constexpr float CELL_SCALE_EXTENDED = 2.1f; ///< Pressed.
inline constexpr float CELL_SCALE_MINI_EXTENDED = 2.6f;
inline constexpr float WIRE_SCALE = 4.7f;
inline constexpr float DISTRIBUTION_WIRE_SCALE = 2.7f;
inline constexpr float CCS_SCALE_X = 4.2f;
inline constexpr float CCS_SCALE_Y = 2.1f;

/// Sorting orders on the board. The ground of a region not yet bought has 5, from its template.
inline constexpr int LAYER_GRAS = -1;
inline constexpr int LAYER_BOTTOM = 1;
inline constexpr int LAYER_WIRE = 2;
inline constexpr int LAYER_NORMAL = 3;
inline constexpr int LAYER_CAPACITOR = 4;
inline constexpr int LAYER_GRAS_LOCK_OVER = 6;
inline constexpr int LAYER_FOREST = 6;
inline constexpr int LAYER_NORMAL_EXTENDED = 7;

/// The tag of storage that is charging and of towers that sell; the board animation pulses them.
inline constexpr const char* TAG_CAPACITOR_GROW = "capacitor_grow";

/// The middle of a cell, in world units.
constexpr Vec2 WorldPosition(Place place)
{
    return {static_cast<float>(place.x), static_cast<float>(place.y)};
}

/// A new object on the board with a building's size and layer.
scene::Object CreateBoardSprite(std::string name, Vec2 position, Picture picture);

/// The type's plain sprite; empty for a number without one.
Picture GetCellTypeSprite(int celltype_id);
/// The sprite for a level, charge or fuel `var`. A `var` or `type` of -1 is read from the cell at (x, y).
Picture GetCellTypeSpriteByLevel(int x, int y, int var, int type);

/// Brings a capacitor's or battery's fill step (in `c_systemmark`) and sprite up to date. -1 reads the cell.
void SetCapacitorSpriteByCapacity(int x, int y, int var = -1, int type = -1);
/// The same for a diesel generator's fuel step.
void SetGeneratorSpriteByFuel(int x, int y, int var = -1, int type = -1);
/// Gives a levelable plant or a hand-cranked generator the sprite of its level.
void SetCellTypeSpriteByLevel(int x, int y);

} // namespace theGame
