/*
 * Grows a single on-screen text by reading it back and setting it longer, and toggles it from a
 * button.
 */
#include "persistence/log/debug_text.h"

#include "game/input/board_press.h"
#include "ui/objects/screen_objects.h"
#include "ui/sound.h"

void theGame::AppendDebugText(std::string_view text)
{
    if (varlist::debugText)
        varlist::debugText.SetText(varlist::debugText.GetText() + std::string(text));
}

void buttonScript::ButtonBug()
{
    theGame::triggerignoreframe = true;
    theGame::DeClick();
    const bool wasShown = varlist::debugText.Active();
    varlist::debugText.SetActive(!wasShown);
    // ToLog brings the button back with the next line it shows on the screen.
    if (wasShown)
        varlist::button_bug.Hide();
    theGame::Sound(wasShown ? varlist::soundSelect2 : varlist::soundSelect1);
}
