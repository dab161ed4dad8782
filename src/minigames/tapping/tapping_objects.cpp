/*
 * Binds the objects of the tapping game's page, fills the playing field with cloned cells and
 * attaches the click handlers. The binding has to run before the wiring, because the handlers go
 * onto the cells that the binding creates.
 */
#include "minigames/tapping/tapping_objects.h"

#include "minigames/tapping/tapping_game.h"
#include "ui/input/wiring.h"
#include "ui/navigation/pages.h"
#include "ui/objects/binder.h"

namespace varlist {
namespace {

/// Fills the field with copies of its top left cell.
void InitMiniGame()
{
    constexpr int ROWS = 6;
    constexpr float PITCH = 12;

    const scene::Object pattern = pageMiniGame_Node.Find("Button");
    for (int cell = 0; cell < MINIGAME_BUTTONS; ++cell) {
        const int column = cell / ROWS;
        // Cells run down one column before the next begins: cell 8 gets column 1 and row 2, so it
        // lies 12 to the right of the template and 24 below it.
        const Vec2 place{static_cast<float>(column), -static_cast<float>(cell % ROWS)};
        const scene::Object button = pattern.Clone(pageMiniGame_Node);
        button.SetName("Button" + std::to_string(cell));
        button.SetPosition(pattern.Position() + place * PITCH);
        pageMiniGame_button[cell] = button;
    }
    // Destroyed only now, because each clone and its position are taken from it.
    pattern.Destroy();
    // The clones have joined Node after this button, so it is moved behind them in the sibling
    // order once they all exist.
    pageMiniGame_Node_Again.SetAsLastSibling();
}

} // namespace

void BindTappingPage()
{
    const ui::Binder page("/Canvas/pageMiniGame");
    pageMiniGame = page.Off();
    pageMiniGame_Generators = page("GeneratorsIcon");

    const ui::Binder at = page.Below("Panel");
    pageMiniGame_button_back = at("button_back");
    pageMiniGame_Text = at("Text");
    pageMiniGame_Cash = at("Cash");
    pageMiniGame_Node = at("Node");
    pageMiniGame_Node_Text = at.Off("Node/Text");
    pageMiniGame_Node_Again = at.Off("Node/Again");
    pageMiniGame_bar = at("bar");
    pageMiniGame_bar_BarText = at("bar/BarText");
    pageMiniGame_bar_MultiplierText = at("bar/MultiplierText");
    pageMiniGame_lifes = at("Lifes");
    InitMiniGame();
}

} // namespace varlist

void buttonScript::WireTappingPage()
{
    ui::OnClickEach(varlist::pageMiniGame_button, MiniGameClickCell);
    ui::OnClick(varlist::pageMiniGame_Node_Again, MiniGameStart);
    ui::OnClickOpenPage(varlist::pageMiniGame_button_back, theGame::PAGE_MAIN);
}
