#pragma once

#include "grid/place.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pages {

/// Everything that the cell page says about one building, apart from how it is drawn.
struct CellSheet {
    enum class Tone { Energy, Neutral, Green, Trouble };

    enum class TextKind { Prose, Table, Directions, RegionMap };

    struct Bar {
        std::string label;
        std::string text;
        double percent = 0;
        Tone tone = Tone::Energy;
    };

    struct Tile {
        std::string_view sprite;
        std::string text;
    };

    std::string title;
    /// It stands idle or empty, and its picture is greyed.
    bool idle = false;
    std::string mainText;

    std::array<std::optional<Bar>, 4> bars;
    /// A plant's whole emission, drawn behind the third bar, which stops at the level's limit.
    double co2Percent = 0;
    std::vector<Tile> tiles;

    std::string text;
    TextKind textKind = TextKind::Prose;

    std::optional<std::string> action;
    bool actionEnabled = true;
    /// The action would be refused now: it looks disabled, and a tap on it still tells the player why.
    bool actionRefuses = false;
    bool hasBatterySwitch = false;

    bool needsWire = false;
    /// Where its power ends; (0, 0) when it gets nowhere.
    theGame::Place destination;
};

/// The label of an action that only leads the player somewhere.
inline constexpr const char* ACTION_LEAD_ON = "> > >";

/// None when nothing with a page stands at the place.
std::optional<CellSheet> DescribeCell(theGame::Place place);

// Each of these adds one kind of building's own part to a sheet that has its title and main text.
void DescribeCapacitor(theGame::Place place, CellSheet& sheet);
void DescribeBattery(theGame::Place place, CellSheet& sheet);
void DescribeBurntBattery(theGame::Place place, CellSheet& sheet);
void DescribeDistributionStation(theGame::Place place, CellSheet& sheet);
void DescribeWindTurbine(theGame::Place place, CellSheet& sheet);
void DescribeFuelPlant(theGame::Place place, CellSheet& sheet);
void DescribeWaterPlant(theGame::Place place, CellSheet& sheet);
void DescribeSolarPlant(theGame::Place place, CellSheet& sheet);
void DescribeFusionPlant(theGame::Place place, CellSheet& sheet);
void DescribeDieselGenerator(theGame::Place place, CellSheet& sheet);
void DescribeCrankGenerator(theGame::Place place, CellSheet& sheet);
void DescribeStation(theGame::Place place, CellSheet& sheet);
void DescribeBurntStation(theGame::Place place, CellSheet& sheet);
/// Also counts one more second into `buildcellpageSumCO2Tower`.
void DescribeTower(theGame::Place place, CellSheet& sheet);
void DescribeRegionLock(theGame::Place place, CellSheet& sheet);

/// The share of the line power that the controller lets the grid use.
CellSheet::Bar ControllerBar();

} // namespace pages
