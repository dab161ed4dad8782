/*
 * Shows a frame on an empty place and a short line of information for a built one. HoverCell does
 * this at once; RequestHover stores a place that StepDelayedHover passes on after a short delay,
 * if the main page is still open.
 */
#include "game/edit/hover.h"

#include "game/effects/board_overlays.h"
#include "game/loop/curtain.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "pages/cell/hover_line.h"
#include "platform/clocks.h"
#include "ui/lang/tables.h"
#include "ui/navigation/pages.h"
#include "ui/objects/top_panel_frame_objects.h"

#include <optional>

namespace theGame {
namespace {

constexpr Color FRAME_COLOR{1, 1, 1, 0.15f};
constexpr double HOVER_DELAY_SECONDS = 0.03;

std::optional<Place> requestedPlace;
double requestTime = 0;

void ShowInfoLine(int x, int y)
{
    const int type = Cell(x, y).c_type;
    // Cleared first, so that an empty cell or one with a fixed name leaves no earlier place behind
    // for the live line.
    updateShortCellInfoPos.reset();
    varlist::subTextLesser.SetActive(type >= CELL_TYPE_WIND);
    if (type < CELL_TYPE_WIND)
        return;

    if (type != CELL_TYPE_WIRE && !IsCellTypeGroup(type, CELL_TYPE_CAPABATTGROUP | CELL_TYPE_STATIONGROUP)) {
        varlist::subTextLesser.SetText(CellTypeName[type]);
        return;
    }
    // Each of the three answers only for its own types.
    updateShortCellInfoPos = {x, y};
    UpdateInfoGetVoltage();
    UpdateInfoBatteryCapacitor();
    UpdateInfoAmpereStation();
}

} // namespace

void HoverCell(int x, int y)
{
    // Returning here leaves the previous frame and line as they were.
    if (background_fade > 1 || !IsOnBoard(x, y))
        return;
    if (!hoverNode)
        hoverNode = CreateCellFrame("hoverNode", {x, y}, FRAME_COLOR);
    hoverNode.SetPosition(WorldPosition({x, y}));
    hoverNode.SetActive(Cell(x, y).c_type == CELL_TYPE_VOID);
    ShowInfoLine(x, y);
}

void RequestHover(Place place)
{
    // Each request replaces the last and restarts the delay: requests 0.01 seconds apart are not
    // served until they stop for more than 0.03.
    requestedPlace = place;
    requestTime = clocks::RealTime();
}

void StepDelayedHover()
{
    if (!requestedPlace || clocks::RealTime() - requestTime <= HOVER_DELAY_SECONDS)
        return;
    if (activePage == PAGE_MAIN)
        HoverCell(requestedPlace->x, requestedPlace->y);
    requestedPlace.reset();
}

} // namespace theGame
