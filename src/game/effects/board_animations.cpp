#include "game/effects/board_animations.h"

#include "game/input/board_press.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/power/stations.h"
#include "grid/power/storage.h"
#include "ui/effects/board_effects.h"
#include "ui/sound.h"
#include "ui/sprites.h"

#include <algorithm>

namespace theGame {
namespace {

constexpr float HOP_HEIGHT = 0.04f;
constexpr float HOP_STRETCH = 3.4f;
constexpr float ALARM_SCALE = 4.5f;

/// The beat that all buildings share.
bool generatorAnimationState = false;

/// A turbine counts its steps in `c_var`; the wind speed in `c_systemmark` says how many one frame lasts.
void TurnTurbine(CellRecord& cell, scene::Object sprite)
{
    if (cell.c_watt == 0 || cell.c_volt == 0)
        return;
    const int frames = static_cast<int>(varlist::sprites_wind.size());
    const int stepsPerFrame = std::max((MAX_WIND + 2 - cell.c_systemmark) / 2, 1);
    if (++cell.c_var >= frames * stepsPerFrame || cell.c_var < 0)
        cell.c_var = 0;
    sprite.SetSprite(varlist::sprites_wind.at(cell.c_var / stepsPerFrame));
}

void HopGenerator(Place place, scene::Object sprite)
{
    const CellRecord& cell = Cell(place);
    const bool up = generatorAnimationState && cell.c_watt > ZERO_POWER && cell.c_volt != 0;
    sprite.SetScale({CELL_SCALE_MINI, up ? HOP_STRETCH : CELL_SCALE_MINI});
    sprite.SetY(static_cast<float>(place.y) + (up ? HOP_HEIGHT : 0));
}

void Pulse(scene::Object sprite)
{
    sprite.SetScale(generatorAnimationState ? Vec2{CELL_SCALE, CELL_SCALE_LOAD} : Vec2{CELL_SCALE_LOAD, CELL_SCALE});
}

void Animate(Place place, CellRecord& cell, scene::Object sprite)
{
    if (cell.c_type == CELL_TYPE_WIND)
        TurnTurbine(cell, sprite);
    if (cell.c_type == CELL_TYPE_DISTRIBUTION && cell.c_systemmark < 0) {
        cell.c_systemmark = -cell.c_systemmark;
        UpdateAllDistributionStationWires(place.x, place.y);
    }
    if (clicked && place == ClickedPlace())
        return; // the press owns its scale

    if (cell.c_type == CELL_TYPE_GENERATOR)
        HopGenerator(place, sprite);
    else if (cell.c_type == CELL_TYPE_DISTRIBUTION && cell.c_systemmark == 1)
        sprite.SetScale(CELL_SCALE);
    else if (cell.c_type == CELL_TYPE_DISTRIBUTION || sprite.Tag() == TAG_CAPACITOR_GROW)
        Pulse(sprite);
}

/// False once the station is back within its limit.
bool BlinkStation(Place place)
{
    const bool overloaded = CheckStationOver(place.x, place.y, true);
    const scene::Object sprite = Cell_go(place);
    const bool lit = overloaded && sprite.GetColor() == colors::WHITE;
    sprite.SetScale(lit ? ALARM_SCALE : CELL_SCALE_MINI);
    sprite.SetColor(lit ? colors::RED : colors::WHITE);
    if (!overloaded)
        Cell(place).c_systemmark = 1;
    return overloaded;
}

} // namespace

void AnimateBuildings()
{
    // A growing sprite must not be given another scale half way.
    if (createCellScript::IsAnyScriptActiveInScene())
        return;
    generatorAnimationState = !generatorAnimationState;
    // Only a paid place with an object is animated, in the order of the cell ids. Most places have none: their empty
    // handles are passed over in far fewer bytes than their cells would be.
    const auto withObject = [](scene::Object sprite) { return sprite != scene::Object(); };
    for (auto sprite = std::ranges::find_if(Cell_go, withObject); sprite != Cell_go.end();
         sprite = std::find_if(std::next(sprite), Cell_go.end(), withObject)) {
        const Place place = ALL_PLACES[sprite - Cell_go.begin()];
        if (CellRecord& cell = Cell(place); cell.c_systemmark != 0 && *sprite)
            Animate(place, cell, *sprite);
    }
}

void BlinkOverloadedStations()
{
    if (setAllStationOverTimer <= 0)
        return;
    bool anyOverloaded = false;
    for (const Place place : ALL_PLACES) {
        const CellRecord& cell = Cell(place);
        if (IsCellTypeGroup(cell.c_type, CELL_TYPE_STATIONGROUP) && cell.c_systemmark == SYSTEM_MARK_STATION_OVER)
            anyOverloaded |= BlinkStation(place);
    }
    if (!anyOverloaded)
        setAllStationOverTimer = 0;
    Sound(varlist::soundDong);
}

} // namespace theGame
