/*
 * Writes a short reading of the hovered cell into the text line: power and voltage for a wire,
 * current for a station, charge for storage. Wire and station figures go through PowerPath, so
 * they show what the grid takes, not what is offered. A function whose type doesn't match leaves
 * the line as it was; nothing here clears it.
 */
#include "pages/cell/hover_line.h"

#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/power/stations.h"
#include "pages/cell/power_path.h"
#include "pages/phrases.h"
#include "pages/storage_figures.h"
#include "ui/lang/tables.h"
#include "ui/objects/top_panel_frame_objects.h"

#include <fmt/core.h>

using namespace pages;

namespace theGame {
namespace {

/// The hovered place. Without one it is (0, 0), whose inert cell has no line.
Place HoveredPlace()
{
    return updateShortCellInfoPos.value_or(Place{});
}

void ShowLine(std::string text)
{
    varlist::subTextLesser.Show();
    varlist::subTextLesser.SetText(std::move(text));
}

std::string WireLine(const CellRecord& wire)
{
    // A wire cell carries the signed end of its path itself, so no lookup through From is needed.
    const PowerPath path(wire.c_volt);
    if (wire.c_watt <= ZERO_POWER)
        return CellTypeName[CELL_TYPE_WIRE];
    if (!path.HasReceiver())
        return fmt::format("ER {}kW", wire.c_watt);
    if (path.IsStalled())
        return Say(TEXT_GRID_NOT_SELLING_SHORT);
    // The kind of current is told by voltage alone: the capacitor voltage reads as DC, any other
    // as AC.
    return fmt::format("{} {}V {}", Watts(path.Flowing(wire.c_watt)), FormatValue(path.Kilovolts()),
                       path.Kilovolts() == CAPACITOR_kiloVOLTAGE ? "DC" : "AC");
}

} // namespace

void UpdateInfoGetVoltage()
{
    const CellRecord& cell = Cell(HoveredPlace());
    if (cell.c_type == CELL_TYPE_WIRE)
        ShowLine(WireLine(cell));
}

void UpdateInfoAmpereStation()
{
    const CellRecord& cell = Cell(HoveredPlace());
    if (!IsCellTypeGroup(cell.c_type, CELL_TYPE_STATIONGROUP))
        return;
    const std::int64_t current = PowerPath::From(HoveredPlace()).Current(cell.c_watt);
    ShowLine(WithPercent(fmt::format("{}A", current), Percent(current, GetStationMaxAmper(cell.c_type))));
}

void UpdateInfoBatteryCapacitor()
{
    const int type = Cell(HoveredPlace()).c_type;
    if (type == CELL_TYPE_CAPACITOR || type == CELL_TYPE_BATTERY)
        ShowLine(ChargeText(HoveredPlace()));
}

} // namespace theGame
