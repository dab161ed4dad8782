/*
 * Decides what the player may choose for a bulk command and when the choices suffice. Offer gives
 * the ids for a chooser, Toggle puts them into a list or takes them out, and IsComplete tells
 * whether the command can be planned. An empty list has two meanings, "all" or "nothing yet", and
 * AllChosen is the one place that tells them apart. For copying, the buildings list holds a region
 * id instead of building kinds.
 */
#include "help/bulk/bulk_selection.h"

#include "game/edit/build_selection.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/progress/level.h"
#include "grid/regions.h"

#include <algorithm>
#include <utility>

namespace buttonScript::classAdvancedPage {
namespace {

using namespace theGame;

bool IsOffered(BulkCommand command, int type)
{
    const bool available = IsCellTypeAvailableOnCurrentLevel(type);
    switch (command) {
    case BulkCommand::SetCCS:
    case BulkCommand::DelCCS:
        return available && playerLvl >= CELL_TYPE_CCS_REQ_LVL && GetCellTypeCCSType(type) != -1;
    case BulkCommand::SetCell:
        return available && IsCellTypeGroup(type, CELL_TYPE_SUPPLY | CELL_TYPE_STATIONGROUP);
    case BulkCommand::DelCell:
        // Capture units are not offered on their own; DeleteBuildings marks those connected to a
        // building along with it.
        return available && !IsCellTypeGroup(type, CELL_TYPE_CCS);
    case BulkCommand::AddLevel:
        // The manual type is offered at every level, and the tower has its own level requirement
        // instead of the general test.
        return type == CELL_TYPE_MANUAL || (type == CELL_TYPE_TOWER && playerLvl >= CELL_TYPE_TOWERUPDATE_REQ_LVL) ||
               (available && IsCellTypeGroup(type, CELL_TYPE_LEVELABLE));
    case BulkCommand::MoveStorage:
        return available && IsCellTypeMovable(type);
    case BulkCommand::Repair:
        // Whether a burnt building is offered depends on its working type being available.
        return IsBurntType(type) && IsCellTypeAvailableOnCurrentLevel(GetWorkingType(type));
    case BulkCommand::ConnectWire:
        return available && IsCellTypeGroup(type, CELL_TYPE_SOURCE);
    case BulkCommand::CopySector:
        break;
    }
    return false;
}

std::vector<int> OfferedKinds(BulkCommand command)
{
    std::vector<int> ids;
    for (int type = 0; type < CELL_TYPE_MAX; ++type) {
        if (!IsOffered(command, type))
            continue;
        const int levels = IsCellTypeGroup(type, CELL_TYPE_LEVELABLE) ? CELL_TYPE_SUPPLY_MAXLVL : 1;
        // For a type 12 with levels the ids are 121, 122 and so on; without levels there is just
        // 121. The level has to stay below 10 to fit its one digit.
        for (int level = 1; level <= levels; ++level)
            ids.push_back(BuildingKind{type, level}.Id());
    }
    return ids;
}

std::vector<int> BoughtRegionsByName()
{
    std::vector<int> ids;
    // Keeps the order of the name table, so the result needs no sorting.
    std::ranges::copy_if(Regions_alphabeticalReference, std::back_inserter(ids),
                         [](int region) { return Regions_active.at(region); });
    return ids;
}

} // namespace

BuildingKind BuildingKind::At(Place place)
{
    const CellRecord& cell = Cell(place);
    // In types without levels `c_var` means something else, such as a generator's fuel. Used as a
    // level it would spoil the id: type 5 with 37 would give 87, which reads as type 8 at level 7.
    return {cell.c_type, IsCellTypeGroup(cell.c_type, CELL_TYPE_LEVELABLE) ? cell.c_var : 1};
}

const std::vector<int>& BulkSelection::List(ChoiceList list) const
{
    return list == ChoiceList::Buildings ? buildings : list == ChoiceList::Regions ? regions : target;
}

std::vector<int>& BulkSelection::List(ChoiceList list)
{
    // Casting the const away is sound because this overload runs only on an object that is not
    // const.
    return const_cast<std::vector<int>&>(std::as_const(*this).List(list));
}

bool BulkSelection::Holds(ChoiceList list, int uniqId) const
{
    return std::ranges::find(List(list), uniqId) != List(list).end();
}

bool BulkSelection::Covers(ChoiceList list, int uniqId) const
{
    return AllChosen(list) || Holds(list, uniqId);
}

bool BulkSelection::ListsRegions(ChoiceList list) const
{
    return list == ChoiceList::Regions || Copies();
}

bool BulkSelection::OffersAll(ChoiceList list) const
{
    return (list == ChoiceList::Buildings && Info().allBuildings) || (list == ChoiceList::Regions && !Copies());
}

bool BulkSelection::AllChosen(ChoiceList list) const
{
    return List(list).empty() && OffersAll(list) && choosing != list;
}

bool BulkSelection::IsComplete() const
{
    // For a new repair both lists are made, being empty with "all" on offer. While the chooser of
    // an empty list is open, that list is not made.
    const auto made = [this](ChoiceList list) { return AllChosen(list) || !List(list).empty(); };
    return made(ChoiceList::Buildings) && made(ChoiceList::Regions) &&
           (command != BulkCommand::SetCell || made(ChoiceList::Target));
}

std::vector<int> BulkSelection::Offer(ChoiceList list) const
{
    return ListsRegions(list) ? BoughtRegionsByName() : OfferedKinds(command);
}

bool BulkSelection::Toggle(ChoiceList list, int uniqId)
{
    std::vector<int>& chosen = List(list);
    // Picking an id a second time takes it out, which always succeeds.
    if (std::erase(chosen, uniqId) > 0)
        return true;
    // When copying, both lists hold region ids, so an id already in the other list is refused.
    if (Copies() && Holds(list == ChoiceList::Buildings ? ChoiceList::Regions : ChoiceList::Buildings, uniqId))
        return false;
    // These lists hold one choice, which the new one replaces. Clearing comes after the refusal
    // above, so a refused id leaves the old choice in place.
    if (list == ChoiceList::Target || (list == ChoiceList::Buildings && Copies()))
        chosen.clear();
    chosen.push_back(uniqId);
    return true;
}

} // namespace buttonScript::classAdvancedPage
