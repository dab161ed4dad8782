/*
 * Looks up the board's sprite parent, its templates and the editing shade, which starts hidden.
 */
#include "ui/objects/board_objects.h"

#include "ui/objects/binder.h"

void varlist::BindBoardObjects()
{
    const ui::Binder at("/cells");
    cellsList = at();
    emptyCellField = at("emptyCellField");
    backgroundGras0 = at("backgroundGras");
    // Lies at the top of the scene, not below the cells, so it needs its own binder.
    backgroundGras2 = ui::Binder("/backgroundGras2").Off();
}
