#pragma once

#include "grid/place.h"
#include "platform/scene/object.h"

#include <string>

// Sprites on the board that are no cells: frames, shades and stubs.
namespace theGame {

inline constexpr float QUARTER_TURN = 90;

constexpr Vec2 WorldPosition(Place place)
{
    return {static_cast<float>(place.x), static_cast<float>(place.y)};
}

/// A new sprite, of a building's size and on a building's layer.
scene::Object CreateBoardSprite(std::string name, Vec2 position, const Picture& picture, Color color);
/// A frame around a place, under whatever stands there.
scene::Object CreateCellFrame(std::string name, Place place, Color color);

} // namespace theGame
