#include "game/store/store_strip.h"

#include "game/edit/edit_page_objects.h"
#include "game/edit/marks.h"
#include "game/edit/remove_cells.h"
#include "game/edit/tap_move.h"
#include "game/input/board_press.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/storage_sale.h"
#include "grid/progress/level.h"
#include "pages/store/store_focus.h"
#include "pages/store/store_state.h"
#include "ui/lang/tables.h"
#include "ui/messages/critical_window.h"
#include "ui/messages/notice.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <optional>

namespace eqScript {

using namespace varlist;
using theGame::Sound;

namespace {

constexpr float BUTTON_PITCH = 80;
/// The empty strip holds five buttons; it grows by a pitch for each one more.
constexpr int BUTTONS_IN_EMPTY_STRIP = 5;
/// Where a button before the first would stand, from the middle of the empty strip, which stays where it is as the
/// strip grows to the right.
constexpr Vec2 BUTTON_ORIGIN{-238.97f, 13};
constexpr int G_LANG_STORE_FULL = 47;
constexpr int FULL_MESSAGE_SECONDS = 2;

/// Equal elements share one button.
struct Stack {
    Element element;
    int count = 0;
    int newest = 0; ///< index in the store
    scene::Object button{};
};

std::vector<Stack> stacks;
std::optional<Element> selection;
/// Elements discarded in this run, oldest first.
std::deque<Element> discarded;
float emptyStripWidth = 0;

Stack* FindStack(std::optional<Element> element)
{
    const auto found = std::ranges::find_if(stacks, [&](const Stack& stack) { return stack.element == element; });
    return found == stacks.end() ? nullptr : &*found;
}

void Select(std::optional<Element> element)
{
    selection = FindStack(element) ? element : std::nullopt;
    for (const Stack& stack : stacks)
        stack.button.SetColor(stack.element == selection ? colors::GREEN : colors::WHITE);
    pageMove_button_del.SetActive(selection.has_value());
}

void ClickStack(Element element)
{
    if (theGame::movecell)
        theGame::TapMovePage(*theGame::movecell);
    theGame::DeClick();
    Select(selection == element ? std::nullopt : std::optional(element));
    Sound(selection ? soundSelect1 : soundSelect2);
}

/// Button `number`, counted from 1, from the strip's left edge.
Vec2 ButtonPlace(int number)
{
    return {emptyStripWidth / 2 + BUTTON_ORIGIN.x + BUTTON_PITCH * static_cast<float>(number), BUTTON_ORIGIN.y};
}

void GatherStacks()
{
    for (const Stack& stack : stacks)
        stack.button.Destroy();
    stacks.clear();
    int index = 0;
    for (const Element element : Elements()) {
        Stack* stack = FindStack(element);
        if (!stack)
            stack = &stacks.emplace_back(Stack{element});
        ++stack->count;
        stack->newest = index++;
    }
}

scene::Object MakeButton(const Stack& stack, int number)
{
    const scene::Object button = pageMove_Node_eq0.Clone(pageMove_Node);
    button.SetName(fmt::format("eq{}", number));
    button.SetPosition(ButtonPlace(number));
    button.SetSprite(theGame::GetCellTypeSpriteByLevel(0, 0, stack.element.var, stack.element.type));
    button.Child(0).SetText(stack.count > 1 ? std::to_string(stack.count) : "");
    button.OnClick([element = stack.element] { ClickStack(element); });
    return button;
}

void ShowCapacity()
{
    const std::string count = std::to_string(Elements().size());
    pageMove_text.SetText(fmt::format("<b><size=105>{}</size></b>/{}",
                                      IsStorageFull(1) ? "<color=red>" + count + "</color>" : count, Capacity()));
}

/// The element that a building becomes. Below MAX_LEVEL its charge is sold, so that it cannot be hoarded.
Element Dismantle(theGame::Place place)
{
    using namespace theGame;
    const CellRecord& cell = Cell(place);
    if (IsCellTypeGroup(cell.c_type, CELL_TYPE_CAPABATTGROUP) && cell.c_var > 0 && playerLvl < MAX_LEVEL)
        CollectAllEnergyFromCapacitor(place.x, place.y, cell.c_type, false);
    // A turbine's value is only the position of its blades, and would keep equal ones from stacking.
    return {cell.c_type, cell.c_type == CELL_TYPE_WIND ? 0 : cell.c_var};
}

} // namespace

void RememberStripLayout()
{
    emptyStripWidth = pageMove_Node.SizeDelta().x;
}

void GeneratePanel()
{
    GatherStacks();
    for (int number = 1; Stack & stack : stacks)
        stack.button = MakeButton(stack, number++);
    const int beyond = std::max(static_cast<int>(stacks.size()) - BUTTONS_IN_EMPTY_STRIP, 0);
    pageMove_Node.SetWidth(emptyStripWidth + BUTTON_PITCH * static_cast<float>(beyond));
    Select(std::nullopt);
    ShowCapacity();
}

void ClearSelection()
{
    Select(std::nullopt);
}

bool HasSelection()
{
    return selection.has_value();
}

Element TakeSelected()
{
    const Element element = selection.value();
    DeleteElement(FindStack(element)->newest);
    GeneratePanel();
    // The next of a stack is selected as if tapped.
    Select(element);
    if (selection)
        Sound(soundSelect1);
    return element;
}

bool CheckRoom(int count)
{
    if (not_loaded_properly) {
        ShowSaveFileErrorMenu();
        return false;
    }
    if (IsStorageFull(count)) {
        theGame::SendPlayerMessage(G_LANG[G_LANG_STORE_FULL], FULL_MESSAGE_SECONDS, true);
        buttonScript::FocusOnManagerElementImproved(theGame::STORE_STORAGE);
        return false;
    }
    return true;
}

void StoreBuildings(std::span<const theGame::Place> places)
{
    buttonScript::BeginEnergyRetrieval();
    for (const theGame::Place place : places) {
        if (not_loaded_properly || IsStorageFull(1))
            break;
        InsertElement(Dismantle(place));
        theGame::Cell(place).c_mark = 1;
        theGame::MarkConnectedCCSAndWiresAsWell(place.x, place.y);
    }
    buttonScript::ReportEnergyRetrieval();

    forcedByAddToEQ = true;
    buttonScript::FinishDeleteCell(false);
    forcedByAddToEQ = false;
    Sound(soundSelect1);
    GeneratePanel();
}

void AddToEQ()
{
    if (!theGame::movecell || !CheckRoom(1))
        return;
    StoreBuildings({&*theGame::movecell, 1});
    theGame::ForgetPickedCell();
    buttonScript::DetachMoveFromCellPage();
}

void DelFromEQ()
{
    if (!selection)
        return;
    discarded.push_back(TakeSelected());
    pageMove_button_undo.Show();
    Sound(soundBuy2);
}

void UndoDeletedItem()
{
    // A damaged store takes nothing back, and says so only when something is put in.
    if (discarded.empty() || not_loaded_properly || !CheckRoom(1))
        return;
    InsertElement(discarded.front());
    discarded.pop_front();
    pageMove_button_undo.SetActive(!discarded.empty());
    Sound(soundBuy2);
    GeneratePanel();
}

void ShowSaveFileErrorMenu()
{
    theGame::ShowErrorWindow(theGame::ERROR_EQ_SAVE_FILE,
                             "The 'EQ SAVE FILE' is damaged.\nStorage could not be loaded.\n"
                             "This could be a one-time read problem or permanent file corruption.",
                             "Delete 'EQ FILE'", false, true);
    Sound(soundError);
}

} // namespace eqScript
