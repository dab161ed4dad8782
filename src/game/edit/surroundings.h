#pragma once

#include "grid/place.h"

#include <vector>

// What lies around a place, and what belongs to the building on it.
namespace theGame {

/// The places above, right of, below and left of it, as far as they are on the board.
std::vector<Place> Neighbours(Place place);
/// The direction 1..4 from one place to the next; 0 when they do not touch.
int DirectionBetween(Place from, Place to);

bool IsInBoughtRegion(Place place);
/// Empty, and in a bought region.
bool IsFreePlace(Place place);

/// The region that all the places lie in; -1 when there is no such one.
int CommonRegion(const std::vector<Place>& places);

/// The plant that a carbon-capture unit faces.
Place PlantOf(Place unit);
/// The built carbon-capture units that face a place.
std::vector<Place> UnitsFacing(Place plant);

Place WireSource(int wire);
Place WireDestination(int wire);
/// The ids of the wires that start or end at a place, ascending.
std::vector<int> WiresAt(Place place);

} // namespace theGame
