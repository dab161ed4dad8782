#pragma once

#include "grid/place.h"
#include "grid/power/wires.h"

#include <string_view>
#include <vector>

// Boards for tests, benchmarks and screenshots. Call these inside a running game; whatever they build is saved with it.
namespace test {

/// Turns a new game into an empty start region past the tutorial, with the controller full and on, no wear and no cash.
void StartEmptyGrid(int level = 1);

/// Puts a paid building on an empty place.
void Build(theGame::Place place, int type, int var = 1);
/// Lays parts along a route of source, empty places and destination, and connects them as a purchase would.
theGame::WireResult LayWire(const std::vector<theGame::Place>& route);

/// Builds and wires a drawing whose first character lands on `topLeft`.
///
///     1 2 3 4 coal   G gas   N nuclear   H water   W wind   S solar   D diesel   M hand-cranked
///     l h stations   d distribution   c capacitor   b battery   k carbon capture for the plant above   t forest
///     > < ^ v a wire part and the way it leads; a wire starts straight out of the building behind it
///
/// Any other character leaves its place as it is. Plants with levels are built at `plantLevel`.
void Draw(theGame::Place topLeft, const std::vector<std::string_view>& rows, int plantLevel = 1);

/// A late game: level 24, all 25 regions full of plants, stations and storage, and over 1,100 wires.
void BuildFullBoard();

} // namespace test
