/*
 * Lets the player reorder the palette. An arrow starts a mode in which tapped entries move one
 * position, and the mode is kept in nothing but the arrows' interactable flags. Moves and the
 * reset both end in ShowNewOrder, which flags the order for saving, updates the fast switch and
 * redraws the palette.
 */
#include "game/edit/palette_sorting.h"

#include "pages/palette/fast_switch.h"
#include "pages/palette/palette.h"
#include "pages/palette/palette_objects.h"
#include "pages/palette/palette_order.h"
#include "ui/sound.h"

#include <algorithm>
#include <span>

namespace buttonScript {

using namespace theGame;
using namespace varlist;

namespace {

constexpr float SORTING_ALPHA = 0.25f;
constexpr int LEADING_FAST_SWITCH_TYPES = 5;

/// Locked entries can be tapped while they are being sorted.
void SetPageAddMoveMode(bool sorting)
{
    for (int entry = 1; entry < PAGE_ADD_COUNT; ++entry) {
        pageAdd_add.at(entry).SetInteractable(sorting || secureAddPageButtonInteractable.at(entry));
        pageAdd_add.at(entry).SetColorAlpha(sorting ? SORTING_ALPHA : 1);
    }
}

/// The arrow of the running mode is the one that is disabled.
void PressArrow(scene::Object pressed, scene::Object other)
{
    // With no mode on, both arrows are enabled, so pressing up disables up and starts its mode.
    // Pressing down then finds up disabled, which ends the mode and enables both again.
    const bool starting = other.Interactable();
    pressed.SetInteractable(!starting);
    pressed.SetScale(1);
    other.SetInteractable(true);
    SetPageAddMoveMode(starting);
    Sound(soundClick);
}

void ShowNewOrder()
{
    trigger_saveAddPageCustomSorting = true;
    // Orders count from position 1, so fast-switch slots 0 to 4 take the entries at positions 1 to
    // 5.
    for (int place = 0; place < LEADING_FAST_SWITCH_TYPES; ++place)
        fastSwitchDefaultList.at(place) = buildAddPageIdToCellIdReference.at(buildAddPageCustomSorting.at(place + 1));
    // The reset button shows just while the order differs from the default; position 0 is left out
    // of the comparison.
    pageAdd_button_reset.SetActive(!std::ranges::equal(std::span(buildAddPageCustomSorting).subspan(1),
                                                       std::span(buildAddPageDefaultSorting).subspan(1)));
    SortBuildAddPage(false);
    Sound(soundClick);
}

} // namespace

void SetPageAddArrowUp()
{
    PressArrow(pageAdd_button_arrowup, pageAdd_button_arrowdown);
}

void SetPageAddArrowDown()
{
    PressArrow(pageAdd_button_arrowdown, pageAdd_button_arrowup);
}

void SetPageAddArrowReset()
{
    buildAddPageCustomSorting = buildAddPageDefaultSorting;
    ShowNewOrder();
}

bool IsSortingPalette()
{
    return !pageAdd_button_arrowup.Interactable() || !pageAdd_button_arrowdown.Interactable();
}

void MovePaletteEntry(int entry)
{
    PaletteOrder& order = buildAddPageCustomSorting;
    const auto from = std::find(order.begin() + 1, order.end(), entry) - order.begin();
    // An enabled down arrow means that the up mode is on: an entry at position 3 then goes to 2,
    // and in the down mode to 4.
    const auto to = from + (pageAdd_button_arrowdown.Interactable() ? -1 : 1);
    // The entry at either end has no neighbour to swap with, so the order stays and nothing is
    // flagged for saving.
    if (std::min(from, to) < 1 || std::max(from, to) >= PALETTE_ENTRIES) {
        Sound(soundError);
        return;
    }
    std::swap(order.at(from), order.at(to));
    ShowNewOrder();
}

} // namespace buttonScript
