/*
 * Handles the back key by closing the top panel, a drawer, the current page and the pop-up in one
 * press, not one per press. KeyEscape is reached only if none of these was open and no escapable
 * question is shown.
 */
#include "ui/navigation/back_key.h"

#include "game/loop/pause_quit.h"
#include "pages/drawers/drawers.h"
#include "pages/top_panel/panel_slide.h"
#include "ui/input/top_panel_drag.h"
#include "ui/messages/critical_window.h"
#include "ui/messages/pop_up.h"
#include "ui/navigation/pages.h"
#include "ui/objects/message_objects.h"

using namespace buttonScript;

namespace theGame {

void OnKeyEscape()
{
    // The key leads all the way out, not one page back.
    pageHelpLvlUpOpenedFromHelp = false;

    bool closedSomething = false;
    if (moveMainInfoPageState == 1) {
        CloseTopPanel(true);
        closedSomething = true;
    }
    if (CloseOpenDrawer())
        closedSomething = true;
    if (activePage != PAGE_MAIN) {
        SetPage(PAGE_MAIN);
        closedSomething = true;
    }
    if (varlist::popUpText.Active()) {
        HidePopUpText();
        closedSomething = true;
    }
    // Asked after the page change, so it goes by what is still shown then. A question is closed
    // even if something else was closed too.
    if (IsEscapableQueryShown())
        ErrorWindowEsc();
    else if (!closedSomething)
        KeyEscape();
}

} // namespace theGame
