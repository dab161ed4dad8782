/*
 * Decides which building type stands behind each button of the fast-switch bar, draws the buttons
 * and answers presses on them. The defaults come from the palette order and are merged with the
 * recent choices whenever the bar is built. The merged list is kept, so a press is looked up in
 * the list that was last drawn.
 */
#include "pages/palette/fast_switch.h"

#include "game/edit/build_purchase.h"
#include "game/edit/build_selection.h"
#include "game/edit/edit_page_objects.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/progress/level.h"
#include "pages/palette/fast_switch_objects.h"
#include "pages/palette/palette_entries.h"
#include "pages/palette/palette_order.h"
#include "ui/messages/roll_text.h"
#include "ui/navigation/pages.h"
#include "ui/sprites.h"

#include <algorithm>
#include <vector>

using namespace buttonScript;
using namespace varlist;

namespace theGame {
namespace {

constexpr int MOVE_BUTTON = 0;

/// The type behind each button; 0 for none.
std::vector<int> fastSwitchList(fastswitch_Node_button_MAX, CELL_TYPE_VOID);

/// The two fixed buttons, the recent choices, then the defaults that are not among those.
std::vector<int> ListTypes()
{
    // The void type in front belongs to the move button. It also makes the duplicate test below
    // drop the unused, void places of the defaults.
    std::vector<int> types{CELL_TYPE_VOID, CELL_TYPE_WIRE};
    types.insert(types.end(), selectBuyCellHistory.begin(), selectBuyCellHistory.end());
    for (const int type : fastSwitchDefaultList) {
        if (std::ranges::count(types, type) == 0)
            types.push_back(type);
    }
    // Cuts or pads to the 15 buttons. With three recent types, none of them a default, 2 + 3 + 13
    // makes 18 and the last three defaults fall off.
    types.resize(fastswitch_Node_button_MAX, CELL_TYPE_VOID);
    return types;
}

} // namespace

void ChooseFastSwitchDefaults()
{
    // Clearing first leaves void in the places that a low level cannot fill.
    fastSwitchDefaultList.fill(CELL_TYPE_VOID);
    std::size_t chosen = 0;
    for (int position = 1; position < PALETTE_ENTRIES && chosen < fastSwitchDefaultList.size(); ++position) {
        const int type = PaletteEntryType(buildAddPageCustomSorting[position]);
        if (IsCellTypeAvailableOnCurrentLevel(type) && pages::FastSwitchCalculateBuildingsByLevel(type, playerLvl))
            fastSwitchDefaultList[chosen++] = type;
    }
}

void BuildFastSwitchPage()
{
    fastSwitchList = ListTypes();
    fastswitch_Node_button[MOVE_BUTTON].SetInteractable(activePage != PAGE_MOVE);
    for (int slot = MOVE_BUTTON + 1; slot < fastswitch_Node_button_MAX; ++slot) {
        const int type = fastSwitchList[slot];
        const scene::Object button = fastswitch_Node_button[slot];
        // The current type is disabled on the build page alone; elsewhere its button is a way back
        // to building.
        button.SetInteractable(activePage != PAGE_BUILD || type != lastSelectedBuyCell);
        if (slot >= FAST_SWITCH_FIXED_BUTTONS)
            button.Child(0).SetSprite(IsCellTypeAvailableOnCurrentLevel(type) ? GetCellTypeSprite(type)
                                                                              : GetSprite("lock"));
    }
}

void OnClickFastSwitchButton(int idx)
{
    // Read before anything else runs, so that the press keeps the type its button stood for even
    // if a later call rebuilds the list.
    const int type = fastSwitchList.at(idx);
    if (activePage == PAGE_BUILD && buycelltype_count > 0 && pageBuild_finishbuybutton.Active())
        FinishBuyCell();
    // Tested by index, not by type, because empty places are void too.
    if (idx == MOVE_BUTTON) {
        SetPage(PAGE_MOVE);
        return;
    }

    ShowSubTextLeftText(-1);
    if (type == CELL_TYPE_VOID)
        return;
    // Raised just for the duration of the call, so that code run by the selection can tell where
    // it came from.
    selectingFromFastSwitch = true;
    SelectBuyCell(type, true);
    selectingFromFastSwitch = false;
}

} // namespace theGame
