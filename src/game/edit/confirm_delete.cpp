/*
 * Runs a timed offer to delete wires and capture units that were held. ShowConfirmDelete collects
 * places in one list and restarts the countdown, StepConfirmDelete fades the button each tick, and
 * ConfirmDelete turns the list into marks for FinishDeleteCell. Both a press and a timeout end in
 * WithdrawConfirmDelete, which empties the list.
 */
#include "game/edit/confirm_delete.h"

#include "game/edit/cell_color.h"
#include "game/edit/marks.h"
#include "game/edit/remove_cells.h"
#include "game/input/board_press.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/power/wires.h"
#include "ui/objects/screen_objects.h"
#include "ui/sound.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace theGame {
namespace {

constexpr int OFFER_TICKS = 100;
/// The button never fades below a quarter before it goes.
constexpr int FADE_FLOOR_TICKS = 25;
/// Ticks left at which the flash behind the button moves, and at which it goes.
constexpr int FLASH_MOVES = 80;
constexpr int FLASH_ENDS = 65;

/// Every place that is shown red.
std::vector<Place> confirmDeletePosList;
/// Ticks for which the offer still stands.
int confirmDeleteTrigger = 0;

bool IsRemovableByHold(Place place)
{
    return Cell(place).c_type == CELL_TYPE_WIRE || IsCellTypeGroup(Cell(place).c_type, CELL_TYPE_CCS);
}

void Select(Place place)
{
    confirmDeletePosList.push_back(place);
    TintCell(place, colors::RED);
}

void DrawButton()
{
    const scene::Object button = varlist::buttonConfirmDelete;
    // With 100 ticks left this is 1.25, at 75 it is 1, and at the last drawn tick 0.26, so the
    // visible fade starts after a quarter of the time.
    const float alpha = static_cast<float>(confirmDeleteTrigger + FADE_FLOOR_TICKS) / OFFER_TICKS;
    button.SetColor(colors::WHITE.WithAlpha(alpha));
    button.Child(0).SetColor(colors::WHITE.WithAlpha(alpha));
    const scene::Object flash = button.Child(1);
    flash.SetPosition(confirmDeleteTrigger > FLASH_MOVES ? Vec2{-4, 4} : Vec2{-3, 3});
    flash.SetActive(confirmDeleteTrigger > FLASH_ENDS);
}

} // namespace

void ShowConfirmDelete(Place place)
{
    if (!IsRemovableByHold(place))
        return;
    // Holding a place that is already red just renews the time. A wire is selected with all its
    // parts, since it can't be removed in pieces.
    if (!IsAwaitingConfirmDelete(place)) {
        if (Cell(place).c_type == CELL_TYPE_WIRE)
            std::ranges::for_each(WireParts(Cell(place).c_wire), Select);
        else
            Select(place);
        Sound(varlist::soundClick);
    }
    confirmDeleteTrigger = OFFER_TICKS;
    DrawButton();
    varlist::buttonConfirmDelete.Show();
}

bool IsConfirmDeletePending()
{
    return !confirmDeletePosList.empty();
}

bool IsAwaitingConfirmDelete(Place place)
{
    return std::ranges::find(confirmDeletePosList, place) != confirmDeletePosList.end();
}

void WithdrawConfirmDelete()
{
    confirmDeleteTrigger = 0;
    varlist::buttonConfirmDelete.Hide();
    // The list is emptied before the loop because SetCellColor skips places that are still in it.
    // SetMark with the cell's own mark then brings back black or the colour of its state.
    for (const Place place : std::exchange(confirmDeletePosList, {})) {
        if (Cell(place).c_systemmark != 0)
            SetMark(place, Cell(place).c_mark);
    }
}

void StepConfirmDelete()
{
    if (confirmDeleteTrigger <= 0)
        return;
    DrawButton();
    if (--confirmDeleteTrigger == 0)
        WithdrawConfirmDelete();
}

} // namespace theGame

void buttonScript::ConfirmDelete()
{
    using namespace theGame;
    // Copied first, since withdrawing the offer empties the list.
    std::vector<Place> selected = confirmDeletePosList;
    WithdrawConfirmDelete();
    // A place may hold something else by now, so its type is tested again.
    std::erase_if(selected, [](Place place) { return !IsRemovableByHold(place); });
    if (!selected.empty()) {
        // FinishDeleteCell removes every marked cell, so marks left from elsewhere have to go
        // first.
        ClearMarksAndTints();
        for (const Place place : selected)
            Cell(place).c_mark = ATTACHMENT_MARK;
        FinishDeleteCell(false);
        Sound(varlist::soundBuy2);
    }
    DeClick();
}
