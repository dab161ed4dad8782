/*
 * Keeps at most one sprite per place and direction for the link between a tower or distribution
 * station and its storage. UpdateDistributionStationWire creates or destroys it, and the tag put
 * on tower stubs lets TintTowerStubs recolour them without touching those of distribution
 * stations.
 */
#include "grid/power/stubs.h"

#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/colors.h"
#include "platform/scene/widgets.h"
#include "ui/sprites.h"

#include <fmt/core.h>

namespace theGame {
namespace {

constexpr const char* TAG_TOWER_WIRE = "tower_wire";

/// The stubs that leave each place, by direction - 1.
BoardArray<std::array<scene::Object, DISTRIBUTION_DIRECTIONS_MAX>> stubs;

/// The sprite lies flat and looks the same from both ends.
float StubAngle(int dir)
{
    if (dir <= DISTRIBUTION_DIRECTIONS)
        return QUARTER_TURN * static_cast<float>(dir);
    // Diagonals lie half a quarter turn past the straight ones: direction 6 gives two and a half
    // quarter turns.
    return QUARTER_TURN * static_cast<float>(dir - DISTRIBUTION_DIRECTIONS) + QUARTER_TURN / 2;
}

scene::Object CreateStub(int x, int y, int dir)
{
    const Vec2 middle = (WorldPosition({x, y}) + WorldPosition(GetPosByDirection(x, y, dir))) / 2;
    const scene::Object stub =
        CreateBoardSprite(fmt::format("w({},{},{})", x, y, dir), middle, varlist::sprites_wire.front());
    stub.SetRotation(StubAngle(dir));
    stub.SetScale({DISTRIBUTION_WIRE_SCALE, WIRE_SCALE});
    stub.Sprite().order = LAYER_WIRE;

    const bool fromTower = Cell(x, y).c_type == CELL_TYPE_TOWER;
    stub.SetColor(fromTower ? colors::BLUE : color_orange1);
    if (fromTower)
        stub.SetTag(TAG_TOWER_WIRE);
    return stub;
}

} // namespace

void UpdateDistributionStationWire(int x, int y, int dir, bool active)
{
    // Taken by reference, so that the change lands in `stubs`. A stub that already stands is left
    // alone and keeps its tint.
    scene::Object& stub = stubs(x, y).at(dir - 1);
    if (!active)
        stub.Destroy();
    else if (!stub)
        stub = CreateStub(x, y, dir);
}

void TintTowerStubs(bool charging)
{
    for (const scene::Object stub : scene::FindByTag(TAG_TOWER_WIRE))
        stub.SetColor(charging ? colors::BLUE : colors::WHITE);
}

} // namespace theGame
