/*
 * Settles the slot spin and the tapping game on every call, but the mine only while its page is
 * active.
 */
#include "minigames/settle.h"

#include "minigames/mine/mine_page.h"
#include "minigames/slots/slot_machine.h"
#include "minigames/tapping/tapping_game.h"
#include "ui/navigation/pages.h"

void minigames::SettleBeforeExit()
{
    casinoScript::FinishRoll();
    buttonScript::MiniGameFinish();
    if (theGame::activePage == theGame::PAGE_MINE)
        mineScript::SettleShaft();
}
