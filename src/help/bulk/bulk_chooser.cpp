/*
 * Shows the ids that a BulkSelection offers as rows and turns taps on them into changes of that
 * selection. An id stands for a region or for a building kind, depending on the list, so whatever
 * describes or pictures it asks ListsRegions first. The choice itself lives in the selection, and
 * the rows' colours are repainted from it. The entries and the rows on screen must match, which is
 * why they are cleared together.
 */
#include "help/bulk/bulk_chooser.h"

#include "base/utf8.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/regions.h"
#include "help/sectors/sector_overview_objects.h"
#include "platform/scene/scene.h"
#include "ui/input/wiring.h"
#include "ui/lang/tables.h"
#include "ui/row_list.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <optional>
#include <utility>

namespace buttonScript::classAdvancedPage {
namespace {

using namespace theGame;
using namespace varlist;

constexpr float ENTRY_GAP = 8;

struct Entry {
    scene::Object row;
    int uniqId = 0;
};

std::vector<Entry> entries;
/// What the list showed last; showing the same again keeps its scroll position.
std::optional<std::pair<BulkCommand, ChoiceList>> showBuildingScrollId;

// Made anew for each use, so nothing can be remembered in it between calls.
ui::RowList Rows()
{
    return {pageAdvanced_COMMAND_BuildingScroll_ScrollViewContent_elementTemplate, ENTRY_GAP};
}

void MarkChosenEntries(const BulkSelection& selection, ChoiceList list)
{
    // All rows are repainted, so the colours stay right even if one toggle changes several
    // entries.
    for (const Entry& entry : entries)
        entry.row.SetColor(selection.Holds(list, entry.uniqId) ? colors::GREEN : colors::WHITE);
}

std::string DescribeCount(const BulkSelection& selection, ChoiceList list)
{
    return fmt::format("{}/{}", selection.List(list).size(), entries.size());
}

void OnClickBuildScrollElement(BulkSelection& selection, ChoiceList list, int uniqId)
{
    // A refused tap changes nothing: the colours and the text below stay as they were.
    if (!selection.Toggle(list, uniqId)) {
        Sound(soundError);
        return;
    }
    MarkChosenEntries(selection, list);
    // The building just tapped, then how many are chosen while any are.
    std::string text = selection.ListsRegions(list) ? "" : DescribeChoice(selection, list, uniqId);
    // With 3 of 12 chosen, a building shows its description with 3/12 on a second line, and a
    // region shows 3/12 alone. Once nothing is chosen, a region leaves the text empty.
    if (!selection.List(list).empty())
        text += (text.empty() ? "" : "\n") + DescribeCount(selection, list);
    pageAdvanced_COMMAND_BuildingScroll_Text.SetText(text);
}

Picture PictureOf(const BulkSelection& selection, ChoiceList list, int uniqId)
{
    if (selection.ListsRegions(list))
        return GetCellTypeSprite(CELL_TYPE_TOWER);
    const BuildingKind kind = BuildingKind::FromId(uniqId);
    return GetCellTypeSpriteByLevel(-1, -1, kind.level, kind.type);
}

void InsertElementToBuildScroll(BulkSelection& selection, ChoiceList list, int uniqId)
{
    // Taken before the entry is added, so rows are numbered from 0 in the order offered.
    const int index = static_cast<int>(entries.size());
    const scene::Object row = Rows().Add(fmt::format("element{}", index), index);
    row.Find("Image").SetSprite(PictureOf(selection, list, uniqId));
    row.Find("Text").SetText(DescribeChoice(selection, list, uniqId));
    // The handler runs long after this call, so list and id are copied into it; only the selection
    // is held by reference.
    ui::OnClick(row, [&selection, list, uniqId] { OnClickBuildScrollElement(selection, list, uniqId); });
    entries.push_back({row, uniqId});
}

} // namespace

void ShowBuildingScroll(BulkSelection& selection, ChoiceList list, const std::string& prompt)
{
    // Old rows must go first, or the new ones would be numbered after them and the count would
    // include both.
    DeleteBuildScrollElements();
    for (const int uniqId : selection.Offer(list))
        InsertElementToBuildScroll(selection, list, uniqId);
    MarkChosenEntries(selection, list);
    pageAdvanced_COMMAND_BuildingScroll.Find("Prompt").SetText(prompt);
    // Written in either case, so that the message of an earlier empty list is erased.
    pageAdvanced_COMMAND_BuildingScroll.Find("TextEmpty")
        .SetText(entries.empty() ? utf8::Upper(G_LANG[G_LANG_EMPTY]) : "");
    pageAdvanced_COMMAND_BuildingScroll.Show();

    const std::pair shown{selection.command, list};
    // At the first opening nothing is stored yet, which differs from any pair, so the list starts
    // at the top.
    if (std::exchange(showBuildingScrollId, shown) != shown)
        Rows().ScrollToTop();
}

void DeleteBuildScrollElements()
{
    pageAdvanced_COMMAND_BuildingScroll.Hide();
    Rows().Clear();
    entries.clear();
    pageAdvanced_COMMAND_BuildingScroll_Text.SetText("");
}

std::string DescribeChoice(const BulkSelection& selection, ChoiceList list, int uniqId)
{
    if (selection.ListsRegions(list))
        return std::string(Regions.at(uniqId));
    const BuildingKind kind = BuildingKind::FromId(uniqId);
    // Kinds without levels give their name alone, since a level would mean nothing for them.
    if (!IsCellTypeGroup(kind.type, CELL_TYPE_LEVELABLE))
        return CellTypeName[kind.type];
    return fmt::format("{}, {}: {}", CellTypeName[kind.type], G_LANG[G_LANG_LEVEL], kind.level);
}

} // namespace buttonScript::classAdvancedPage
