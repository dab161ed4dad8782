/*
 * Writes one number into several parts of the game and reads it back from each, so that a test can
 * see whether a loaded game stems from a single save. BeginNumberedGame prepares an empty grid and
 * the quest and then plays number 0. PlayOnTo replaces the traces of the number before, and the
 * readers rely on that: one turbine, one stored element and one extra dug cell. The cash gives the
 * number in full, while the board and the mine repeat after a while.
 */
#include "stress/numbered_saves.h"

#include "game/loop/frame_loop.h"
#include "game/store/element_store.h"
#include "grid/board.h"
#include "grid/economy/money.h"
#include "grid/progress/storage_snapshot.h"
#include "minigames/mine/mine_grid.h"
#include "notify/notifications.h"
#include "notify/quests/quests.h"
#include "support/boards.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace stress {
namespace {

using namespace theGame;

constexpr std::uint64_t FIRST_CASH = 1'000'000;
constexpr auto QUEST = notifyScript::NOTIFY_QUEST_002_MOVE_BUILDING;
constexpr int FIRST_ROW = 22;
constexpr int ROWS = 5;
constexpr int COLUMNS = 9;

/// One number's building stands in another row than the next one's, so that rows appear and vanish with each save.
Place PlaceOf(int number)
{
    // Number 7 gives {22 + 7 % 9, 22 + 7 % 5} = {29, 24}. As 9 and 5 share no divisor, a place
    // comes back only after 45 numbers.
    return {FIRST_ROW + number % COLUMNS, FIRST_ROW + number % ROWS};
}

/// The snapshot keeps the number where no storage stands, and the mine as the one cell dug beside the first.
constexpr Place SNAPSHOT_PLACE{0, 0};
constexpr int MINE_CELLS_FOR_NUMBERS = mineScript::START_CELL;

int MineCellOf(int number)
{
    // From START_CELL on the numbers wrap around, and MineNumber then gives the remainder.
    return number % MINE_CELLS_FOR_NUMBERS;
}

std::vector<int> Turbines()
{
    std::vector<int> ids;
    for (const auto [x, y] : ALL_PLACES) {
        if (Cell(x, y).c_type == CELL_TYPE_WIND)
            ids.push_back(ConvertCellToID(x, y));
    }
    return ids;
}

} // namespace

void BeginNumberedGame()
{
    test::StartEmptyGrid();
    notifyScript::StartQuest(QUEST);
    PlayOnTo(0);
}

void PlayOnTo(int number)
{
    playerCash = FIRST_CASH + number;
    // Turbines returns its own list, so destroying cells does not disturb the loop. It looks at
    // the board and not at the number before, so any number may follow any other.
    for (const int id : Turbines())
        DestroyCell(ConvertIDToCell(id).x, ConvertIDToCell(id).y, false);
    test::Build(PlaceOf(number), CELL_TYPE_WIND);
    notifyScript::SetSliderInType(QUEST, number);
    // Deleting first keeps the store at a single element, without which StoreNumber returns
    // nothing.
    eqScript::DeleteElement(0);
    eqScript::InsertElement({CELL_TYPE_GENERATOR, number});
    mineScript::StartNewShaft();
    // Comes after the new shaft, which does away with the cell dug for the number before. The
    // count is raised by hand to match, and MineNumber expects it to be 2.
    mineScript::SetCellVar(MineCellOf(number), mineScript::CELL_TYPE_EMPTY);
    ++mineScript::storage.count;
    glitchfix_storageenergylvlup::storage.Cell(SNAPSHOT_PLACE) = number;
}

int LoadedNumber()
{
    EXPECT_TRUE(loaded);
    // Whatever earned or spent cash between saving and reading would shift the number, so the
    // numbered game must have no income.
    const int number = static_cast<int>(playerCash - FIRST_CASH);
    // Comparing the whole list also catches a second turbine left over from another save.
    EXPECT_EQ(Turbines(), std::vector{ConvertCellToID(PlaceOf(number).x, PlaceOf(number).y)})
        << "the board is not that of save " << number;
    return number;
}

std::optional<int> QuestNumber()
{
    const auto* quest = notifyScript::FindElementByType(QUEST);
    return quest ? std::optional(quest->var) : std::nullopt;
}

std::optional<int> StoreNumber()
{
    return eqScript::Elements().size() == 1 ? std::optional(eqScript::Elements().front().var) : std::nullopt;
}

int MineNumber()
{
    // Reads the mine from its file again, so the number is that of the disk and not of the memory.
    mineScript::Load();
    const auto& cells = mineScript::storage.cell;
    // The search ends before START_CELL. When no cell is dug, the result is START_CELL itself,
    // which MineCellOf never gives.
    const auto dug =
        std::ranges::find(cells.begin(), cells.begin() + MINE_CELLS_FOR_NUMBERS, mineScript::CELL_TYPE_EMPTY);
    EXPECT_EQ(mineScript::storage.count, 2) << "the mine is not one of a numbered game";
    return static_cast<int>(dug - cells.begin());
}

int SnapshotNumber()
{
    return glitchfix_storageenergylvlup::storage.Cell(SNAPSHOT_PLACE);
}

} // namespace stress
