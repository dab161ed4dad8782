/*
 * Counts, builds and removes the carbon-capture units beside a plant. A unit's c_var holds the
 * direction to its plant, and that direction also turns its picture.
 * GetAvailableAndCreatedCCSInCell is the entry for all three jobs; removal goes through marks and
 * the ordinary deletion.
 */
#include "game/edit/carbon_capture.h"

#include "game/edit/cell_color.h"
#include "game/edit/marks.h"
#include "game/edit/remove_cells.h"
#include "game/edit/surroundings.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/power/power_flow.h"
#include "help/bulk/counted_places.h"
#include "platform/scene/widgets.h"

#include <algorithm>

namespace theGame {
namespace {

/// A bulk command must count a place between two plants for one of them only.
bool ClaimForCount(Place place)
{
    // Without a list each plant counts all its free places. With one, the first plant to ask
    // claims the place: between two plants it adds 1 for the first and 0 for the second.
    auto& counted = buttonScript::classAdvancedPage::prohibitDuplicateOperations;
    if (!counted)
        return true;
    const int id = ConvertCellToID(place.x, place.y);
    if (std::ranges::count(*counted, id) > 0)
        return false;
    counted->push_back(id);
    return true;
}

void BuildUnit(Place place, Place plant)
{
    const auto [x, y] = place;
    // The direction is stored first, since the sprite is turned by it at the end.
    SetCellVar(x, y, DirectionBetween(place, plant), GetCellTypeCCSType(Cell(plant).c_type));
    Cell(place).c_mark = 0;
    Cell(place).c_systemmark = 1;
    CreateCell(x, y, false, false);
    InitCell(x, y, -1, -1);
    SetSpriteCCSByDirection(x, y);
}

void RemoveUnits(const std::vector<Place>& units)
{
    // Units are handed to the deletion by mark, so older marks are cleared or their cells could go
    // too.
    ClearMarks();
    for (const Place unit : units)
        Cell(unit).c_mark = ATTACHMENT_MARK;
    buttonScript::FinishDeleteCell(false);
}

} // namespace

void SetSpriteCCSByDirection(int x, int y)
{
    // The picture faces left; directions 1 and 3 are up and down, 2 is right.
    const int direction = Cell(x, y).c_var;
    const scene::Object unit = Cell_go(x, y);
    unit.SetRotation(direction == 1 || direction == 3 ? QUARTER_TURN : 0);
    // Direction 1 is both turned and flipped, 2 only flipped, 3 only turned.
    unit.Sprite().flipX = direction == 1 || direction == 2;
    unit.SetScale({CCS_SCALE_X, CCS_SCALE_Y});
}

std::array<int, 2> GetAvailableAndCreatedCCSInCell(int x, int y, bool allowcreate, bool create, int onedirection)
{
    const Place plant{x, y};
    // A negative kind means that this cell takes no units, so even a plain count gives zeros.
    if (GetCellTypeCCSType(Cell(plant).c_type) < 0)
        return {};

    const auto onOtherSide = [&](Place place) {
        return onedirection != -1 && DirectionBetween(plant, place) != onedirection;
    };
    std::vector<Place> units = UnitsFacing(plant);
    std::erase_if(units, onOtherSide);
    std::vector<Place> free = Neighbours(plant);
    std::erase_if(free, [&](Place place) { return onOtherSide(place) || !IsFreePlace(place); });

    // Counting has a side effect during a bulk command: the free places are claimed, so a second
    // count finds fewer.
    if (!allowcreate)
        return {static_cast<int>(std::ranges::count_if(free, ClaimForCount)), static_cast<int>(units.size())};
    if (create) {
        for (const Place place : free)
            BuildUnit(place, plant);
        UpdateAttachedCCSColor(x, y);
    } else {
        RemoveUnits(units);
    }
    return {};
}

void UpdateAttachedCCSColor(int x, int y)
{
    for (const Place unit : UnitsFacing({x, y}))
        RestoreCellColor(unit);
}

} // namespace theGame
