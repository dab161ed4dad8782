#pragma once

#include "platform/scene/object.h"

namespace varlist {

inline scene::Object cellsList;       ///< parent of every sprite on the board
inline scene::Object emptyCellField;  ///< template of a building's sprite
inline scene::Object backgroundGras0; ///< template of a region's ground, with the look of an unbought one
inline scene::Object backgroundGras2; ///< the shade shown on the build, delete and move pages

void BindBoardObjects();

} // namespace varlist
