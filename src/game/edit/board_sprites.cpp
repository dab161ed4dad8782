/*
 * Makes named sprites for the board by cloning `emptyCellField`; CreateCellFrame starts from
 * CreateBoardSprite with the border picture and adds a scale and a drawing order.
 */
#include "game/edit/board_sprites.h"

#include "grid/cell_sprites.h"
#include "platform/scene/widgets.h"
#include "ui/objects/board_objects.h"
#include "ui/sprites.h"

namespace theGame {

scene::Object CreateBoardSprite(std::string name, Vec2 position, const Picture& picture, Color color)
{
    // `const` fixes only the handle; the setters still change the object behind it.
    const scene::Object sprite = varlist::emptyCellField.Clone(varlist::cellsList);
    sprite.SetName(std::move(name));
    sprite.SetPosition(position);
    sprite.SetSprite(picture);
    sprite.SetColor(color);
    return sprite;
}

scene::Object CreateCellFrame(std::string name, Place place, Color color)
{
    const scene::Object frame =
        CreateBoardSprite(std::move(name), WorldPosition(place), varlist::GetSprite("border"), color);
    frame.SetScale(CELL_SCALE_FULL);
    frame.Sprite().order = LAYER_BOTTOM;
    return frame;
}

} // namespace theGame
