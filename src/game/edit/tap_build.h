#pragma once

#include "grid/place.h"

#include <vector>

namespace theGame {

/// A tap on the build page.
void TapBuildPage(Place place);

/// Whether the selected type may be put down here now.
bool CanPlaceProvisional(Place place);
/// The place holds an unpaid cell of the selected type.
bool IsProvisional(Place place);
std::vector<Place> ProvisionalPlaces();
/// Puts down an unpaid cell of the selected type, a quarter turned if asked, and takes one back.
void PlaceProvisional(Place place, bool turned);
void RemoveProvisional(Place place);

/// Shows the wind speed of a place beside the board.
void ShowWindSpeed(Place place);

/// For the closing build page: removes the unpaid cells, the lead-in sprite and both overlays, and gives
/// the wire's chosen ends their own colours back.
void DiscardBuildDraft();

} // namespace theGame
