/*
 * Writes, draws, empties and moves the cells of the board, keeping a cell's record, its sprite
 * object and the save mark of its row in step. The record comes first: SetCellVar fills it, then
 * CreateCell reads the type from it to build and shape the object. FinishCreateCell animates that
 * object, and DestroyCell clears record and object together. MoveCell chains these steps for a
 * building that already stands, and `c_systemmark` is written separately from SetCellVar.
 */
#include "grid/board.h"

#include "game/edit/build_selection.h"
#include "game/effects/board_overlays.h"
#include "game/loop/frame_loop.h"
#include "grid/cell_sprites.h"
#include "grid/power/power_flow.h"
#include "grid/power/storage.h"
#include "grid/progress/storage_snapshot.h"
#include "persistence/log/error_log.h"
#include "platform/scene/widgets.h"
#include "ui/effects/board_effects.h"
#include "ui/navigation/pages.h"

#include <fmt/core.h>

namespace theGame {
namespace {

constexpr float UNPAID_ALPHA = 0.25f;

void MarkRowForSaving(int x, int y)
{
    // Rows are kept per part of the board's width: x = 25 with parts 11 wide falls in part 2. A
    // place off the board makes `at` throw.
    isSectorToSave.at(x / REGION_SIDE).at(y) = true;
}

/// Gives a new object the layer, size and behaviour in which its type differs from the template.
void ShapeByType(scene::Object object, int type, int x, int y)
{
    if (type == CELL_TYPE_WIRE) {
        // The newest part of a wire being drawn reaches only as far as the middle of its cell.
        const bool beingDrawn = activePage == PAGE_BUILD && buycelltype_id == CELL_TYPE_WIRE;
        object.Sprite().order = LAYER_WIRE;
        object.SetScale({beingDrawn ? CELL_SCALE : WIRE_SCALE, WIRE_SCALE});
    } else if (IsCellTypeGroup(type, CELL_TYPE_CAPABATTGROUP)) {
        object.Sprite().order = LAYER_CAPACITOR;
    } else if (IsCellTypeGroup(type, CELL_TYPE_MINI)) {
        object.SetScale(CELL_SCALE_MINI);
    } else if (IsCellTypeGroup(type, CELL_TYPE_CCS)) {
        object.Sprite().order = LAYER_WIRE;
    } else if (type == CELL_TYPE_FOREST) {
        object.Sprite().order = LAYER_FOREST;
        object.SetScale(CELL_SCALE_FULL);
        forestScript::Attach(object);
    } else if (type == CELL_TYPE_MANUAL) {
        manual_generator::Attach(object, x, y);
    }
}

/// A moved cell has lost its wires, and its fill or fuel step has to be found again.
void ShowMovedCell(int x, int y)
{
    CellRecord& cell = Cell(x, y);
    const bool isStorage = IsCellTypeGroup(cell.c_type, CELL_TYPE_CAPABATTGROUP);
    if (isStorage || cell.c_type == CELL_TYPE_GENERATOR) {
        // Back to plain paid, which drops the old step and the minus sign of a battery on a tower:
        // -4 becomes 1.
        cell.c_systemmark = 1;
        SetCapacitorSpriteByCapacity(x, y);
        SetGeneratorSpriteByFuel(x, y);
    }
    if (IsCellTypeGroup(cell.c_type, CELL_TYPE_SUPPLY) || (isStorage && cell.c_var == 0))
        Cell_go(x, y).SetColor(colors::GREY);
}

} // namespace

void SetCellVar(int x, int y, int var, int type)
{
    CellRecord& cell = Cell(x, y);
    if (var != -1)
        cell.c_var = var;
    if (type != -1)
        cell.c_type = type;
    // The row is marked even when both values were -1 and nothing changed.
    MarkRowForSaving(x, y);
}

void CreateCell(int x, int y, bool isrot, bool isalpha)
{
    const int type = Cell(x, y).c_type;
    const int shownVar = activePage == PAGE_BUILD ? buycelltype_lvl : -1;
    const scene::Object object = CreateBoardSprite(fmt::format("cell({},{})", x, y), WorldPosition({x, y}),
                                                   GetCellTypeSpriteByLevel(x, y, shownVar, -1));
    object.SetRotation(isrot ? QUARTER_TURN : 0);
    Cell_go(x, y).Destroy();
    Cell_go(x, y) = object;

    ShapeByType(object, type, x, y);
    // Comes after ShapeByType and changes only the colour: an unpaid wire turns grey, while other
    // types keep their colour at a quarter of full opacity.
    if (isalpha)
        object.SetColor(type == CELL_TYPE_WIRE ? colors::GREY : object.GetColor().WithAlpha(UNPAID_ALPHA));
}

void FinishCreateCell(int x, int y, bool destroy)
{
    const scene::Object object = Cell_go(x, y);
    // Until loading is done nothing animates its appearance, but a vanishing still goes through.
    // To animate a vanishing, call this before DestroyCell, which drops the handle read here.
    if (!object || (!loaded && !destroy))
        return;

    if (IsCellTypeGroup(Cell(x, y).c_type, NO_CLICKABLE)) {
        if (destroy)
            object.Destroy();
    } else if (destroy) {
        createCellScript::DeleteElement(object);
    } else {
        createCellScript::StartScript(object);
    }
}

void DestroyCell(int x, int y, bool delayDestroy)
{
    CellRecord& cell = Cell(x, y);
    if (cell.c_wire > 0 && cell.c_type != CELL_TYPE_WIRE)
        ToLog(fmt::format("[error] at (0xA1:{}:{})", x, y));
    UpdateAllDistributionStationWires(x, y);

    // Has to be read before the record is reset below, which would make every cell look unpaid.
    if (cell.c_systemmark != 0)
        MarkRowForSaving(x, y);
    cell = {};
    // The snapshot goes too, or the next building here would inherit this one's charge.
    glitchfix_storageenergylvlup::storage.Cell(x, y) = 0;

    if (!delayDestroy)
        Cell_go(x, y).Destroy();
    // With `delayDestroy` the object lives on without a handle here, so its animation has to
    // remove it.
    Cell_go(x, y) = {};
}

void MoveCell(int x, int y, int new_x, int new_y)
{
    // Record and snapshot are copied by value, because DestroyCell clears both at the old place.
    // `c_watt`, `c_volt` and `c_wire` are not carried over, as they describe the connection there.
    // The new place must differ from the old one, or it would be emptied as well.
    const CellRecord moved = Cell(x, y);
    BoardArray<int>& snapshot = glitchfix_storageenergylvlup::storage.Cell;
    const int chargeAtLastCheck = snapshot(x, y);
    const bool isCapacitor = moved.c_type == CELL_TYPE_CAPACITOR;

    // The new cell stays unpaid, and so unfed, until the old one has left its distribution stations.
    SetCellVar(new_x, new_y, moved.c_var, moved.c_type);
    Cell(new_x, new_y).c_mark = moved.c_mark;
    if (isCapacitor)
        BeginDistributionResplit(x, y);
    DestroyCell(x, y, false);
    // Each resplit is a pair around a change: the old place's closes once its cell is gone, and
    // only then does the new place's open, to close after the cell there is paid, drawn and
    // initialised.
    if (isCapacitor) {
        FinishDistributionResplit(x, y);
        BeginDistributionResplit(new_x, new_y);
    }

    Cell(new_x, new_y).c_systemmark = moved.c_systemmark;
    CreateCell(new_x, new_y, false, false);
    InitCell(new_x, new_y, -1, -1);
    snapshot(new_x, new_y) = chargeAtLastCheck;
    if (isCapacitor)
        FinishDistributionResplit(new_x, new_y);
    ShowMovedCell(new_x, new_y);

    // The regions follow from the coordinates alone, so the old one can still be found though its
    // place is now empty.
    if (moved.c_type == CELL_TYPE_BATTERY) {
        UpdateTowerBatteriesWires(GetRegion(x, y));
        UpdateTowerBatteriesWires(GetRegion(new_x, new_y));
    }
    RefreshPrintedFullCapacitors();
}

} // namespace theGame
