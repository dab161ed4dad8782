#include "help/bulk/building_filter.h"

#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/power/wires.h"

#include <cstdlib>
#include <optional>

namespace buttonScript::classAdvancedPage {
namespace {

using namespace theGame;

/// Where the plants' paths end. A store behind an idle generator gets no power, but it is connected. A plant without
/// a path names the place of id 0, the corner, which holds no store.
BoardArray<bool> FindPathEnds()
{
    BoardArray<bool> ends;
    for (const CellRecord& cell : Cell) {
        if (IsCellTypeGroup(cell.c_type, CELL_TYPE_SUPPLY))
            ends(ConvertIDToCell(std::abs(cell.c_volt))) = true;
    }
    return ends;
}

/// Nothing for a type that cannot be connected at all.
std::optional<bool> IsConnected(Place place, const BoardArray<bool>& pathEnds)
{
    const CellRecord& cell = Cell(place);
    if (cell.c_type == CELL_TYPE_TOWER)
        return cell.c_watt > 0;
    if (IsCellTypeGroup(cell.c_type, CELL_TYPE_RECEIVER)) {
        const bool onTower = cell.c_type == CELL_TYPE_BATTERY && cell.c_systemmark < 0;
        return onTower || cell.c_watt > ZERO_POWER_4X || pathEnds(place);
    }
    if (IsCellTypeGroup(cell.c_type, CELL_TYPE_SUPPLY | CELL_TYPE_STATIONGROUP))
        return cell.c_wire > 0 && Cell(WireCell.at(cell.c_wire).front()).c_volt != 0;
    return std::nullopt;
}

} // namespace

std::vector<Place> FindChosenBuildings(const BulkSelection& selection)
{
    const BoardArray<bool> pathEnds = FindPathEnds();
    const auto isConnectionChosen = [&](Place place) {
        const bool wanted = selection.connection == Connection::Connected;
        return selection.connection == Connection::Any || IsConnected(place, pathEnds).value_or(wanted) == wanted;
    };

    std::vector<Place> chosen;
    for (const Place place : ALL_PLACES) {
        if (Cell(place).c_type != CELL_TYPE_VOID &&
            selection.Covers(ChoiceList::Buildings, BuildingKind::At(place).Id()) &&
            selection.Covers(ChoiceList::Regions, GetRegion(place.x, place.y)) && isConnectionChosen(place))
            chosen.push_back(place);
    }
    return chosen;
}

} // namespace buttonScript::classAdvancedPage
