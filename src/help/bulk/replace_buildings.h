// Taking many buildings off the board, or putting others in their place.
#pragma once

#include "grid/place.h"
#include "help/bulk/bulk_selection.h"

#include <cstdint>
#include <optional>
#include <span>

namespace buttonScript::classAdvancedPage {

/// What it costs to have `wanted` where `present` stands: the missing levels of the same type, else the whole price.
std::uint64_t PriceOfChange(BuildingKind present, BuildingKind wanted);

/// The price of replacing the building at a place; nothing when that would change nothing.
std::optional<std::uint64_t> PriceOfReplacing(theGame::Place place, BuildingKind target);

/// Wires and carbon-capture units stay where they fit the new kind.
void ReplaceBuildings(std::span<const theGame::Place> places, BuildingKind target);

/// Removes the buildings with their wires and carbon-capture units.
void DeleteBuildings(std::span<const theGame::Place> places);

/// Writes a paid building over whatever the place holds, and gives it a new sprite.
void PutBuilding(theGame::Place place, int type, int var);

} // namespace buttonScript::classAdvancedPage
