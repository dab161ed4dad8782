/*
 * Turns the choice of a type into an open build page, and steps the level at which it is built.
 * SelectBuyCell is the gate: a tap can end in palette sorting, at a locked entry or at a tutorial
 * step that wants another type. Past it, OpenBuildPage resets the type, level and count that
 * placing and paying rely on. SetBuildLvl later changes the level for the page and for the unpaid
 * cells together.
 */
#include "game/edit/build_selection.h"

#include "game/edit/build_page.h"
#include "game/edit/palette_sorting.h"
#include "game/edit/tap_build.h"
#include "game/effects/board_overlays.h"
#include "game/input/board_press.h"
#include "game/input/slide_mode.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "notify/notification_text.h"
#include "notify/saved_ints.h"
#include "notify/tutorial/tutorial.h"
#include "pages/palette/fast_switch_objects.h"
#include "pages/palette/palette.h"
#include "pages/palette/palette_order.h"
#include "platform/scene/widgets.h"
#include "ui/lang/tables.h"
#include "ui/messages/notice.h"
#include "ui/messages/roll_text.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

#include <algorithm>
#include <optional>

namespace buttonScript {

using namespace theGame;

namespace {

constexpr int REFUSAL_SECONDS = 5;
constexpr int NOTIFY_TEXT_CRANK_MORE = 82;

/// The wire stands above the list, and has no entry in it.
std::optional<int> PaletteEntryOf(int type)
{
    // The position found here also serves as the index into the list of unlocks, so both must keep
    // the same order.
    const auto& types = buildAddPageIdToCellIdReference;
    const auto found = std::ranges::find(types, type);
    return found == types.end() ? std::nullopt : std::optional(static_cast<int>(found - types.begin()));
}

bool AreUnlocksKnown()
{
    // Guards the indexed lookups against a list that is not filled yet. Until it is, a tap is not
    // refused for a lock, while IsCellTypeAvailableOnCurrentLevel answers false.
    return secureAddPageButtonInteractable.size() == PALETTE_ENTRIES;
}

void RememberChoice(int type)
{
    // Erasing first keeps a type from appearing twice: with 3, 5, 7 in the history, choosing 7
    // gives 7, 3, 5.
    std::erase(selectBuyCellHistory, type);
    selectBuyCellHistory.insert(selectBuyCellHistory.begin(), type);
    varlist::fastswitch_ScrollView.ScrollView().SetHorizontalPosition(0);
}

/// What a tap on a building's entry does before choosing it. False when it is not chosen after all.
bool AcceptEntryTap(int type, int entry)
{
    if (IsSortingPalette()) {
        MovePaletteEntry(entry);
        return false;
    }
    if (AreUnlocksKnown() && !secureAddPageButtonInteractable.at(entry)) {
        SendPlayerMessage("This building is not available on this level.", REFUSAL_SECONDS, true);
        return false;
    }
    if (!selectingFromFastSwitch)
        RememberChoice(type);
    return true;
}

// Three tutorial steps each allow a single type; at any other step the choice is free. The game's
// own calls are held to this as well.
bool TutorialAllows(int type)
{
    switch (tutorial_status) {
    case TUTORIAL_CHOOSE_GENERATOR:
        return type == CELL_TYPE_MANUAL;
    case TUTORIAL_BUY_CAPACITOR:
        return type == CELL_TYPE_CAPACITOR;
    case TUTORIAL_CHOOSE_WIRE:
        return type == CELL_TYPE_WIRE;
    default:
        return true;
    }
}

void RollHintFor(int type)
{
    if (type == CELL_TYPE_WIRE)
        ShowSubTextLeftText(varlist::G_LANG_TEXTROLL_ADD_WIRE);
    else if (IsCellTypeGroup(type, CELL_TYPE_CCS))
        ShowSubTextLeftText(varlist::G_LANG_TEXTROLL_ADD_CCS);
    else if (IsCellTypeGroup(type, CELL_TYPE_LEVELABLE))
        ShowSubTextLeftText(varlist::G_LANG_TEXTROLL_BUILD);
    else
        ShowSubTextLeftText(NO_ROLL_TEXT);
}

void OpenBuildPage(int type)
{
    // An open build page closes first, and needs the old type to clear its unpaid cells away.
    SetPage(PAGE_BUILD);
    buycelltype_id = type;
    // Level and count are reset before ShowBuildSelection, which draws from them.
    buycelltype_lvl = 1;
    buycelltype_count = 0;
    ShowBuildSelection();
    PrintAvailableGridConnections();
    PrintFullWindCells();
}

} // namespace

void SelectBuyCell(int celltype_id, bool clicked_button)
{
    // Recorded ahead of the checks, so a refused type is remembered too. CELL_TYPE_VOID resets the
    // value without opening a page.
    lastSelectedBuyCell = celltype_id;
    if (celltype_id == CELL_TYPE_VOID)
        return;
    const std::optional<int> entry = PaletteEntryOf(celltype_id);
    // Only the player's choice of a listed type goes through sorting, unlocks and history. The
    // wire has no entry and skips them, as do the game's own calls.
    if (clicked_button && entry && !AcceptEntryTap(celltype_id, *entry))
        return;
    if (!TutorialAllows(celltype_id)) {
        Sound(varlist::soundError);
        return;
    }

    OpenBuildPage(celltype_id);
    if (clicked_button) {
        RollHintFor(celltype_id);
        fast_connect_wire_mode = false;
    }
    if (celltype_id == CELL_TYPE_MANUAL)
        CheckTutorial(TUTORIAL_CHOOSE_GENERATOR);
    else if (celltype_id == CELL_TYPE_WIRE)
        CheckTutorial(TUTORIAL_CHOOSE_WIRE);
}

bool IsCellTypeAvailableOnCurrentLevel(int celltype_id)
{
    const std::optional<int> entry = PaletteEntryOf(celltype_id);
    // The wire gives false here, having no entry in the list.
    return entry && AreUnlocksKnown() && secureAddPageButtonInteractable.at(*entry);
}

int CrankSecondsMissing()
{
    // If 60 seconds were required, 45 cranked would leave 15 and 70 would give -10, which callers
    // treat as done.
    return MINIMAL_MOVE_MANUAL_BEFORE_UPDATE - sv20ints[SV20INTS_MOVE_MANUAL_SECONDS];
}

bool CheckCrankedEnough()
{
    const int missing = CrankSecondsMissing();
    if (missing <= 0)
        return true;
    SendPlayerMessage(notifyScript::NotifyText(NOTIFY_TEXT_CRANK_MORE, {std::to_string(missing)}), REFUSAL_SECONDS,
                      true);
    return false;
}

void SetBuildLvl()
{
    triggerignoreframe = true;
    const bool manual = buycelltype_id == CELL_TYPE_MANUAL;
    // A type without levels has nothing to step through, so the button toggles the description
    // instead.
    if (!manual && !IsCellTypeGroup(buycelltype_id, CELL_TYPE_LEVELABLE)) {
        DeClick();
        ExpandBuildInfo();
        return;
    }
    if (manual && !CheckCrankedEnough())
        return;

    // Steps downwards and wraps from 1 to the top. With a maximum of 3 the levels run 1, 3, 2, 1,
    // so the first press after selecting gives the highest.
    if (--buycelltype_lvl < 1)
        buycelltype_lvl = manual ? MANUAL_TOP_LEVEL : CELL_TYPE_SUPPLY_MAXLVL;
    ShowBuildLevel();
    ShowBuildCount();
    // Cells already put down are redrawn, because they are paid for and commissioned at the level
    // selected when the purchase is finished.
    for (const Place place : ALL_PLACES) {
        if (IsProvisional(place))
            Cell_go(place).SetSprite(GetCellTypeSpriteByLevel(place.x, place.y, buycelltype_lvl, buycelltype_id));
    }
    Sound(varlist::soundSelect1);
}

} // namespace buttonScript
