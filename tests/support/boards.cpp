/*
 * Sets up boards inside a running game by changing its global board and economy directly.
 * StartEmptyGrid clears what the game holds. Draw then reads a picture in two passes, first
 * buildings and arrows, then the wires that follow the arrows, and BuildFullBoard repeats one
 * picture in every region. Build and LayWire are the steps beneath Draw; when a test calls them
 * alone, RefreshGrid does not run after them.
 */
#include "support/boards.h"

#include "game/edit/carbon_capture.h"
#include "game/edit/wire_draft.h"
#include "grid/board.h"
#include "grid/economy/controller.h"
#include "grid/economy/emissions.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/power/power_flow.h"
#include "grid/power/storage.h"
#include "grid/progress/level.h"
#include "grid/regions.h"
#include "notify/maintenance/modules.h"
#include "notify/saved_ints.h"
#include "notify/tutorial/tutorial.h"
#include "notify/tutorial/tutorial_arrow.h"
#include "notify/tutorial/tutorial_highlights.h"
#include "pages/palette/palette.h"
#include "pages/top_panel/controller_switch.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "ui/main_screen.h"
#include "ui/messages/notice.h"

#include <map>
#include <stdexcept>

using namespace theGame;

namespace test {
namespace {

const std::map<char, CellType> BUILDINGS{
    {'1', CELL_TYPE_COAL1},        {'2', CELL_TYPE_COAL2},        {'3', CELL_TYPE_COAL3},     {'4', CELL_TYPE_COAL4},
    {'G', CELL_TYPE_GAS},          {'N', CELL_TYPE_NUCLEAR},      {'H', CELL_TYPE_WATER},     {'W', CELL_TYPE_WIND},
    {'S', CELL_TYPE_SOLAR},        {'D', CELL_TYPE_GENERATOR},    {'M', CELL_TYPE_MANUAL},    {'l', CELL_TYPE_STATION},
    {'h', CELL_TYPE_STATION_HIGH}, {'d', CELL_TYPE_DISTRIBUTION}, {'c', CELL_TYPE_CAPACITOR}, {'b', CELL_TYPE_BATTERY},
    {'k', CELL_TYPE_CCS_COAL},     {'t', CELL_TYPE_FOREST}};

/// In the order of their direction numbers.
constexpr std::string_view ARROWS = "^>v<";
// '^' stands at index 0 of ARROWS, and directions count from 1.
constexpr int UP = 1;

// The T in the middle, at row 5 and column 5, is neither an arrow nor a key of BUILDINGS, so Draw
// leaves the tower there alone and only leads wires to it.
const std::vector<std::string_view> FULL_REGION{
    "W>c<WtW>c<S", //
    "S>c<HtD>c<W", //
    "1>b<1N1>b<1", //
    "2>l>bvb<l<2", //
    "2>l>bvb<l<2", //
    "G>h>>T<<h<N", //
    "1>l>b^b<l<1", //
    "W>d<S^W>d<H", //
    "S>c<W3W>c<S", //
    "W>c<WkW>c<M", //
    "H>c<WtS>c<W",
};

// What the number means depends on the type: a level, a direction or a tank's filling. The first
// group that matches decides.
int StartValue(int type, int plantLevel)
{
    if (IsCellTypeGroup(type, CELL_TYPE_LEVELABLE))
        return plantLevel;
    if (IsCellTypeGroup(type, CELL_TYPE_CCS))
        return UP;
    if (type == CELL_TYPE_GENERATOR)
        return GENERATOR_MAX_TANK_START;
    return IsCellTypeGroup(type, CELL_TYPE_SUPPLY) ? 1 : 0;
}

/// The route of the wire that leaves a building, if one does.
std::vector<Place> RouteFrom(Place source, const BoardArray<int>& arrows)
{
    // The first part must point away from the building: to its right only '>' (direction 2)
    // counts, since any other arrow there belongs to another wire. Up, right, down and left are
    // tried in turn, and the first match is the only wire of this source.
    for (int dir = 1; dir <= DISTRIBUTION_DIRECTIONS; ++dir) {
        std::vector<Place> route{source, GetPosByDirection(source.x, source.y, dir)};
        if (arrows(route.back()) != dir)
            continue;
        // A 0 means no arrow, so the destination ends the route and is part of it: "W>c" gives
        // three places. The arrows must lead to such a place for the loop to end.
        while (arrows(route.back()) != 0)
            route.push_back(GetPosByDirection(route.back().x, route.back().y, arrows(route.back())));
        return route;
    }
    return {};
}

void RefreshGrid()
{
    UpdateTowerBatteriesWires(-1);
    GetNowConsumption(false);
    ReCalcWorldCO2();
}

void FinishTutorial()
{
    ResumeTutorial(tutorial_completed); // the next save stores it, with the board
    buttonScript::ResetTutorialAnimations();
    DiscardNotice();
    varlist::tutorialArrow.Hide();
    EnableSideButtons(true);
}

} // namespace

void StartEmptyGrid(int level)
{
    // Wires go before the buildings, so none is left leading to a destroyed cell.
    for (int id = WIRE_MIN_COUNT; id < wirecell_lastid; ++id)
        DeleteWire(id);
    for (const auto [x, y] : ALL_PLACES) {
        if (IsCellTypeDeletable(Cell(x, y).c_type))
            DestroyCell(x, y, false);
    }

    FinishTutorial();
    // Despite its name the call serves as a switch here: it is made only when the controller is
    // off, to turn it on.
    if (globalControllerOff != 0)
        buttonScript::PowerGridOff();
    globalController = GLOBAL_CONTROLLER_MAX;
    maintenanceScript::RepairAllModules();
    sv20ints[SV20INTS_MANAGER_DISABLEMODULES] = 0;
    SubtractPlayerCash(playerCash, true);

    playerLvl = level;
    UpdateGlobalVariables();
    BuildAddPage();
    RefreshGrid();
}

void Build(Place place, int type, int var)
{
    const auto [x, y] = place;
    if (type == CELL_TYPE_CAPACITOR)
        BeginDistributionResplit(x, y);
    SetCellVar(x, y, var, type);
    Cell(place).c_systemmark = 1;
    CreateCell(x, y, false, false);
    InitCell(x, y, -1, -1);
    if (type == CELL_TYPE_CAPACITOR)
        FinishDistributionResplit(x, y);
    // For carbon capture `var` is the direction of its plant, so the plant must stand first. Draw
    // works from the top row down, which puts a plant on the board before the unit below it.
    if (IsCellTypeGroup(type, CELL_TYPE_CCS)) {
        SetSpriteCCSByDirection(x, y);
        const Place plant = GetPosByDirection(x, y, var);
        RestartCellPower(plant.x, plant.y);
    }
}

WireResult LayWire(const std::vector<Place>& route)
{
    const auto direction = [&](std::size_t to) {
        return GetDirection(route[to - 1].x, route[to - 1].y, route[to].x, route[to].y);
    };
    // The two ends are buildings and stay untouched. Each part between them is coded by the step
    // into it and the step out of it: right then right is a straight part (2, 2), right then up a
    // corner (2, 1).
    for (std::size_t i = 1; i + 1 < route.size(); ++i) {
        Build(route[i], CELL_TYPE_WIRE, WireCode(direction(i), direction(i + 1)));
        SetSpriteWireByDirection(route[i].x, route[i].y);
    }
    return InitWire(route.front().x, route.front().y, true);
}

void Draw(Place topLeft, const std::vector<std::string_view>& rows, int plantLevel)
{
    BoardArray<int> arrows;
    std::vector<Place> sources;
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            // Rows run down the drawing while y grows upwards, hence the minus.
            const Place place{topLeft.x + column, topLeft.y - row};
            const char symbol = rows[row][column];
            if (ARROWS.find(symbol) != std::string_view::npos)
                arrows(place) = static_cast<int>(ARROWS.find(symbol)) + 1;
            else if (BUILDINGS.contains(symbol) && Cell(place).c_type == CELL_TYPE_VOID)
                Build(place, BUILDINGS.at(symbol), StartValue(BUILDINGS.at(symbol), plantLevel));
            // This asks the board and not the symbol, so a source that stood there before the
            // drawing is wired too.
            if (IsCellTypeGroup(Cell(place).c_type, CELL_TYPE_SOURCE))
                sources.push_back(place);
        }
    }
    // Wires wait until the whole drawing is read, because a destination may come after its source,
    // as the c does in "W>c".
    for (const Place source : sources) {
        const std::vector<Place> route = RouteFrom(source, arrows);
        if (!route.empty() && LayWire(route) != WIRE_CONNECTED)
            throw std::logic_error("a wire of the drawing was refused");
    }
    RefreshGrid();
}

void BuildFullBoard()
{
    constexpr int LEVEL = 24;
    constexpr std::uint64_t CASH = 2'500'000'000;
    constexpr int POINTS = 250;

    StartEmptyGrid(LEVEL);
    AddPlayerCash(CASH, true, true);
    lastupdateCoins = playerCoins = POINTS;
    for (int region = 0; region < REGION_COUNT; ++region) {
        PlayerBuyGras(region);
        // Half a side to the left and half a side up is the region's corner; with a side of 11
        // that is 5 each way, which lands the T of FULL_REGION on the tower.
        const Place tower = GetCentralCellFromRegion(region);
        Draw({tower.x - REGION_SIDE / 2, tower.y + REGION_SIDE / 2}, FULL_REGION, CELL_TYPE_SUPPLY_MAXLVL);
    }
}

} // namespace test
