/*
 * Finds the games drawer's objects by their scene paths, then makes its panel toggle the drawer
 * and its two buttons open their pages; BindGamesDrawer() has to run before WireGamesDrawer(),
 * which uses the handles it fills.
 */
#include "pages/drawers/games_objects.h"

#include "pages/drawers/drawers.h"
#include "ui/input/wiring.h"
#include "ui/navigation/pages.h"
#include "ui/objects/binder.h"

void varlist::BindGamesDrawer()
{
    const ui::Binder at("/Canvas/upPanel/partGAMES");
    upPanel_partGAMES = at.Off();
    upPanel_partGAMES_panel = at("Panel");
    upPanel_button_minigame = at("Panel/Panel/button_minigame");
    upPanel_button_mine = at("Panel/Panel/button_mine");
}

void buttonScript::WireGamesDrawer()
{
    using namespace varlist;
    ui::OnClick(upPanel_partGAMES_panel, ExpandGames);
    ui::OnClickOpenPage(upPanel_button_minigame, theGame::PAGE_MINIGAME);
    ui::OnClickOpenPage(upPanel_button_mine, theGame::PAGE_MINE);
    for (const scene::Object control : {upPanel_partGAMES_panel, upPanel_button_minigame, upPanel_button_mine})
        AddPointerDownListener(control);
}
