/*
 * Lays hints over the board: frames for the wire tool, frames on storage that holds a fair charge,
 * and wind markers on empty places. The frames belong to two Overlay objects, which are cleared
 * and refilled from the board's present state at each print. Wind markers belong to the cells
 * instead and are removed by looking for objects on empty places. The canvas functions turn places
 * into rectangles for callers that work in canvas coordinates.
 */
#include "game/effects/board_overlays.h"

#include "game/edit/build_selection.h"
#include "game/edit/surroundings.h"
#include "game/edit/wire_draft.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/power/storage.h"
#include "grid/power/wires.h"
#include "pages/drawers/drawers.h"
#include "platform/scene/camera.h"
#include "platform/scene/widgets.h"
#include "ui/navigation/pages.h"
#include "ui/sprites.h"

#include <fmt/core.h>
#include <utility>

namespace theGame {
namespace {

constexpr float MARKER_ALPHA = 0.65f;
constexpr Color FIFTH_FULL_COLOR{1, 1, 0, 1};
constexpr float AVERAGE_WIND_ALPHA = 0.3f;
constexpr float ALPHA_PER_WIND_STEP = 0.025f;

std::string MarkerName(std::string_view word, Place place)
{
    return fmt::format("{}({},{})", word, place.x, place.y);
}

/// A set of cell frames that are shown, hidden and removed together.
class Overlay {
public:
    explicit Overlay(std::string_view word) : word_(word) {}

    void Mark(Place place, Color color)
    {
        markers_.push_back(CreateCellFrame(MarkerName(word_, place), place, color.WithAlpha(MARKER_ALPHA)));
        // Kept beside the markers so that AvailableGridConnectionsOnCanvas can tell where they are
        // without asking the scene.
        places_.push_back(place);
    }

    const std::vector<Place>& Places() const { return places_; }

    // Acts on the present markers only; the choice is not remembered for those printed later.
    void SetVisible(bool visible) const
    {
        for (const scene::Object marker : markers_)
            marker.SetActive(visible);
    }

    void Clear()
    {
        // The objects are destroyed before their handles are dropped, or they would stay in the
        // scene with nothing left to remove them by.
        for (const scene::Object marker : markers_)
            marker.Destroy();
        markers_.clear();
        places_.clear();
    }

private:
    // Does not own its text, so the word must outlive the overlay, as the string literals below
    // do.
    std::string_view word_;
    std::vector<scene::Object> markers_;
    std::vector<Place> places_;
};

Overlay printedAvailableGridConnections("gridconnectioncell");
Overlay printedFullCapacitors("capacitorcell");
// While set, PrintAvailableGridConnections still clears the old markers but draws no new ones.
bool wireMarkersHeld = false;

void MarkUnwiredPlants()
{
    for (const Place place : ALL_PLACES) {
        if (IsCellTypeGroup(Cell(place).c_type, CELL_TYPE_SUPPLY) && Cell(place).c_wire < 1)
            printedAvailableGridConnections.Mark(place, colors::GREEN);
    }
}

/// Marks the cells beside the wire's end that the source may feed.
void MarkDestinations(Place source, Place end)
{
    for (const Place place : Neighbours(end)) {
        if (place != source && CanFeed(source, place))
            printedAvailableGridConnections.Mark(place, colors::GREEN);
    }
}

/// Every place that a tap would take: the receivers that the end may feed, and the free places for a further part
/// while the wire may grow. A receiver beside the source itself takes no tap, so it gets no marker.
void MarkWaysOnward(Place source)
{
    if (createwire_lastpos) {
        printedAvailableGridConnections.Mark(*createwire_lastpos, colors::WHITE);
        MarkDestinations(source, *createwire_lastpos);
    }
    // At full length the receivers above stay marked, since the wire can still be finished, but no
    // place for a further part is offered.
    if (buycelltype_count >= WIRE_MAX_LENGTH)
        return;
    // Before the first part, the way on starts at the source itself.
    for (const Place place : Neighbours(createwire_lastpos.value_or(source))) {
        if (IsFreePlace(place))
            printedAvailableGridConnections.Mark(place, colors::GREEN);
    }
}

} // namespace

scene::Object CreateCellFrame(std::string name, Place place, Color color)
{
    const scene::Object frame = CreateBoardSprite(std::move(name), WorldPosition(place), varlist::GetSprite("border"));
    frame.SetColor(color);
    frame.SetScale(CELL_SCALE_FULL);
    frame.Sprite().order = LAYER_BOTTOM;
    return frame;
}

scene::Rect CellOnCanvas(Place place)
{
    // Takes opposite corners half a cell from the centre: around (3,5) they are (2.5,4.5) and
    // (3.5,5.5).
    const Vec2 a = scene::camera.WorldToCanvas(WorldPosition(place) - Vec2{0.5f, 0.5f});
    const Vec2 b = scene::camera.WorldToCanvas(WorldPosition(place) + Vec2{0.5f, 0.5f});
    // Sorting the coordinates puts the smaller ones first, whichever way the canvas axes run
    // against the world's.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

std::vector<scene::Rect> AvailableGridConnectionsOnCanvas()
{
    std::vector<scene::Rect> rects;
    // Includes the white frame on the wire's last part, and markers that are hidden at the moment.
    for (const Place place : printedAvailableGridConnections.Places())
        rects.push_back(CellOnCanvas(place));
    return rects;
}

std::vector<scene::Rect> BuildingsOnCanvas()
{
    // The canvas has its origin in the middle, so it reaches half its size to either side.
    const scene::Rect canvas{scene::CANVAS_SIZE / -2, scene::CANVAS_SIZE / 2};
    std::vector<scene::Rect> rects;
    for (const Place place : ALL_PLACES) {
        if (Cell(place).c_type == CELL_TYPE_VOID)
            continue;
        const scene::Rect cell = CellOnCanvas(place);
        // A building partly in view counts, with its full rectangle and not just the visible
        // piece.
        if (cell.Intersection(canvas))
            rects.push_back(cell);
    }
    return rects;
}

void PrintAvailableGridConnections()
{
    // Cleared before the checks, so that switching to another tool or holding the markers also
    // removes the old ones.
    printedAvailableGridConnections.Clear();
    if (buycelltype_id != CELL_TYPE_WIRE || wireMarkersHeld)
        return;
    if (!createwire_sourcepos)
        MarkUnwiredPlants();
    else if (!createwire_destpos && Cell(*createwire_sourcepos).c_wire < 1)
        MarkWaysOnward(*createwire_sourcepos);
}

// Remembers the earlier state, so holders can be nested: an inner one finds true and leaves true,
// and only the outermost returns it to false. The destructor draws nothing; markers come back with
// the next print.
HeldWireMarkers::HeldWireMarkers() : wasHeld(std::exchange(wireMarkersHeld, true)) {}

HeldWireMarkers::~HeldWireMarkers()
{
    wireMarkersHeld = wasHeld;
}

void DeletePrintedAvailableGridConnections()
{
    printedAvailableGridConnections.Clear();
}

void SetVisiblePrintedAvailableGridConnections(bool toggle)
{
    printedAvailableGridConnections.SetVisible(toggle);
}

// A wind marker is the empty place's own object, so that a turbine put there replaces it.
void PrintFullWindCells()
{
    if (activePage != PAGE_BUILD || buycelltype_id != CELL_TYPE_WIND)
        return;
    for (const Place place : ALL_PLACES) {
        const int aboveAverage = GetCellWind(place.x, place.y) - AVG_WIND;
        // A place that already holds an object is skipped, so printing twice does not stack
        // markers.
        if (aboveAverage < 0 || !IsFreePlace(place) || Cell_go(place))
            continue;
        // Stronger wind gives a denser green: average wind has an alpha of 0.3, and ten steps
        // above it 0.3 + 10 * 0.025 = 0.55.
        const float alpha = AVERAGE_WIND_ALPHA + ALPHA_PER_WIND_STEP * static_cast<float>(aboveAverage);
        Cell_go(place) =
            CreateBoardSprite(MarkerName("windcell", place), WorldPosition(place), varlist::GetSprite("border"));
        Cell_go(place).SetColor(colors::GREEN.WithAlpha(alpha));
    }
}

void DeletePrintedFullWindCells()
{
    for (const Place place : ALL_PLACES) {
        // Takes whatever object an empty place holds, so nothing else should be kept there. The
        // handle is emptied too, because PrintFullWindCells skips places whose handle is set.
        if (Cell(place).c_type == CELL_TYPE_VOID) {
            Cell_go(place).Destroy();
            Cell_go(place) = {};
        }
    }
}

void PrintFullCapacitors()
{
    printedFullCapacitors.Clear();
    for (const Place place : ALL_PLACES) {
        const CellRecord& cell = Cell(place);
        if (!IsCellTypeGroup(cell.c_type, CELL_TYPE_CAPABATTGROUP))
            continue;
        // Integer division sets the threshold: with a capacity of 100, a charge of 19 gets no
        // frame, 20 to 99 a yellow one, and 100 or more a red one.
        if (const int capacity = GetStorageCapacity(cell.c_type); cell.c_var >= capacity / 5)
            printedFullCapacitors.Mark(place, cell.c_var >= capacity ? colors::RED : FIFTH_FULL_COLOR);
    }
}

void RefreshPrintedFullCapacitors()
{
    // Does nothing unless the manager's state is 1, so a change in charge does not bring up frames
    // that were not asked for.
    if (buttonScript::moveManagerCapacitorState == 1)
        PrintFullCapacitors();
}

void DeletePrintedFullCapacitors()
{
    printedFullCapacitors.Clear();
}

void SetVisiblePrintedFullCapacitors(bool toggle)
{
    printedFullCapacitors.SetVisible(toggle);
}

} // namespace theGame
