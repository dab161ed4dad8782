#include "help/bulk/short_wires.h"

#include "game/effects/board_overlays.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "grid/power/auto_wire.h"
#include "grid/power/wires.h"
#include "help/bulk/bulk_panel.h"
#include "ui/messages/notice.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

namespace buttonScript::classAdvancedPage {
namespace {

using namespace theGame;

void LayShortWire(Place source)
{
    constexpr int ONE_PART = 1;
    WireConnections::Connect(source.x, source.y, WireConnections::ANY_DESTINATION.x, WireConnections::ANY_DESTINATION.y,
                             -1, {}, ONE_PART, true, std::nullopt);
}

} // namespace

bool CanTakeShortWire(Place source)
{
    const CellRecord& cell = Cell(source);
    return IsCellTypeGroup(cell.c_type, CELL_TYPE_SOURCE) && cell.c_wire < 1 &&
           CellCanBeConnectedWithOneSpace(source.x, source.y);
}

void LayShortWires(std::span<const Place> sources)
{
    if (sources.empty())
        return;
    {
        // Each wire is bought as the player would buy it; a thousand purchase sounds would be noise.
        const ui::MutedSounds muted;
        const HeldWireMarkers held;
        for (const Place source : sources)
            LayShortWire(source);
    }
    // A wire that the rules refused says why in the notice, which would stay over the panel.
    DiscardNotice();
    // Laying a wire leaves the overview, which closes the panel, and this opens it again. When no wire could be
    // laid the overview was never left, and this closes the panel.
    buttonScript::SetPage(PAGE_ADVANCED);
    OpenCommandTool();
}

} // namespace buttonScript::classAdvancedPage
