/*
 * Handles taps on the board while something is being built. TapBuildPage sends the tap to the wire
 * tool, the capture-unit code or the general building code by the chosen type. Buildings stand on
 * the board as provisional cells, with a c_systemmark of 0, until they are paid for; a second tap
 * takes one back and DiscardBuildDraft removes them all.
 */
#include "game/edit/tap_build.h"

#include "game/edit/build_page.h"
#include "game/edit/build_selection.h"
#include "game/edit/carbon_capture.h"
#include "game/edit/surroundings.h"
#include "game/edit/wire_draft.h"
#include "game/effects/board_overlays.h"
#include "game/input/slide_mode.h"
#include "grid/board.h"
#include "grid/cell_types.h"
#include "notify/tutorial/tutorial.h"
#include "notify/tutorial/tutorial_targets.h"
#include "ui/objects/screen_objects.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace theGame {
namespace {

/// The tutorial wants one building on its own spot, and nothing else until that is paid for.
bool FitsTutorialSpot(Place place, Place spot)
{
    // While the spot is empty, it is the one place allowed. Once something provisional stands
    // there no place is allowed, and after payment every place is.
    return Cell(spot).c_type == CELL_TYPE_VOID ? place == spot : Cell(spot).c_systemmark != 0;
}

bool TutorialAllowsPlacing(Place place)
{
    switch (tutorial_status) {
    case TUTORIAL_OPEN_DESCRIPTION:
    case TUTORIAL_CLOSE_DESCRIPTION:
    case TUTORIAL_BUY_GENERATOR:
        return false;
    case TUTORIAL_PLACE_GENERATOR:
        return FitsTutorialSpot(place, TUTORIAL_GENERATOR_PLACE);
    case TUTORIAL_BUY_CAPACITOR:
        return FitsTutorialSpot(place, TUTORIAL_CAPACITOR_PLACE);
    default:
        return true;
    }
}

bool CanTakeBack(Place place)
{
    // In slide mode and in the two buying steps of the tutorial, a provisional building stays
    // where it is.
    return IsProvisional(place) && !buttonScript::pageBuild_slidemode && tutorial_status != TUTORIAL_BUY_GENERATOR &&
           tutorial_status != TUTORIAL_BUY_CAPACITOR;
}

void Vanish(Place place)
{
    FinishCreateCell(place.x, place.y, true);
    DestroyCell(place.x, place.y, true);
}

void TapWithCaptureUnit(Place place)
{
    // Tapping a plant that takes the chosen kind of unit makes it the source, and units can be
    // placed after that.
    if (GetCellTypeCCSType(Cell(place).c_type) == buycelltype_id) {
        ChooseDraftSource(place);
    } else if (CanTakeBack(place)) {
        RemoveProvisional(place);
    } else if (createwire_sourcepos && CanPlaceProvisional(place)) {
        // Direction 0 means that the place does not touch the plant, so nothing is built. With the
        // plant to the right, c_var becomes 2, which is what PlantOf later follows.
        if (const int towardsPlant = DirectionBetween(place, *createwire_sourcepos)) {
            Cell(place).c_var = towardsPlant;
            PlaceProvisional(place, false);
            SetSpriteCCSByDirection(place.x, place.y);
        }
    }
}

void TapWithBuilding(Place place)
{
    // The wind speed is shown for any tapped place, even where nothing can be built.
    if (buycelltype_id == CELL_TYPE_WIND)
        ShowWindSpeed(place);
    if (CanPlaceProvisional(place)) {
        PlaceProvisional(place, false);
        if (buycelltype_id == CELL_TYPE_MANUAL)
            CheckTutorial(TUTORIAL_PLACE_GENERATOR);
    } else if (CanTakeBack(place)) {
        RemoveProvisional(place);
        PrintFullWindCells();
    }
}

} // namespace

void TapBuildPage(Place place)
{
    if (buycelltype_id == CELL_TYPE_WIRE)
        TapWireTool(place);
    else if (IsCellTypeGroup(buycelltype_id, CELL_TYPE_CCS))
        TapWithCaptureUnit(place);
    else
        TapWithBuilding(place);
}

bool CanPlaceProvisional(Place place)
{
    return IsFreePlace(place) && TutorialAllowsPlacing(place);
}

bool IsProvisional(Place place)
{
    const CellRecord& cell = Cell(place);
    // The chosen type is part of the test, so drafts must be discarded before buycelltype_id
    // changes, or they are no longer recognised. The test for void keeps empty cells out when no
    // type is chosen.
    return cell.c_type == buycelltype_id && cell.c_type != CELL_TYPE_VOID && cell.c_systemmark == 0;
}

std::vector<Place> ProvisionalPlaces()
{
    std::vector<Place> places;
    for (const Place place : ALL_PLACES) {
        if (IsProvisional(place))
            places.push_back(place);
    }
    return places;
}

void PlaceProvisional(Place place, bool turned)
{
    // The record is filled in first, since CreateCell gets just the coordinates and has to find
    // the type on the board.
    Cell(place).c_type = buycelltype_id;
    Cell(place).c_systemmark = 0;
    CreateCell(place.x, place.y, turned, true);
    FinishCreateCell(place.x, place.y, false);
    ++buycelltype_count;
    ShowBuildCount();
    Sound(varlist::soundSelect1);
}

void RemoveProvisional(Place place)
{
    // Vanish leaves the count alone, so it is lowered here to match the increase in
    // PlaceProvisional.
    Vanish(place);
    --buycelltype_count;
    ShowBuildCount();
    Sound(varlist::soundSelect2);
}

void ShowWindSpeed(Place place)
{
    // Outside the bought regions the text is cleared, so no earlier speed stays on screen.
    varlist::subTextLeft.SetText(IsInBoughtRegion(place) ? fmt::format("{}m/s", GetCellWind(place.x, place.y)) : "");
}

void DiscardBuildDraft()
{
    // The places are listed before the first one vanishes, so the removal does not disturb the
    // search. buycelltype_count is not changed here.
    for (const Place place : ProvisionalPlaces())
        Vanish(place);
    ForgetWireDraft();
    DeletePrintedFullWindCells();
    DeletePrintedAvailableGridConnections();
}

} // namespace theGame
