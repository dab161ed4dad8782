/*
 * Looks up the cell page's objects by their paths in the scene and connects its buttons to their
 * handlers. `BindCellPage` must run before `WireCellPage`, which uses the handles it fills.
 * Renaming an object in the scene means changing its path here.
 */
#include "pages/cell/cell_page_objects.h"

#include "game/edit/cell_actions.h"
#include "game/edit/tap_move.h"
#include "help/sectors/sector_overview.h"
#include "ui/input/wiring.h"
#include "ui/navigation/pages.h"
#include "ui/objects/binder.h"

void varlist::BindCellPage()
{
    const ui::Binder page("/Canvas/pageCell");
    pageCell = page.Off();

    // Paths from here on are relative to the panel.
    const ui::Binder at = page.Below("Panel");
    pageCell_panel = at();
    pageCell_title_image = at("title/Image");
    pageCell_title_name = at("title/Text");
    pageCell_main_text = at("main/Text");
    // The numbers in the names start at 1, the arrays at 0: `pageCell_bar[2]` is found under
    // `bar3`, the parent it shares with `barvar`.
    at.Each(pageCell_bar, "bar#/bar", 1);
    at.Each(pageCell_bar_name, "bar#/text", 1);
    at.Each(pageCell_bar_text, "bar#/bar/Text", 1);
    pageCell_bar3var = at("bar3/barvar");
    at.Each(pageCell_field, "fieldlist/field#", 1);
    at.Each(pageCell_field_image, "fieldlist/field#/Image", 1);
    at.Each(pageCell_field_text, "fieldlist/field#/Text", 1);
    pageCell_text = at("fieldlist/Text");
    pageCell_text_card = at("fieldlist/Card");
    pageCell_directions = at("fieldlist/Directions");
    pageCell_regions = at("fieldlist/Regions");
    pageCell_action = at("action");
    pageCell_action_wire = at("action/Wire");
    pageCell_action_text = at("action/Text");
    pageCell_button_back = at("button_back");
    pageCell_button_move = at("button_move");
    pageCell_button_battery = at("button_battery");
}

void buttonScript::WireCellPage()
{
    using namespace varlist;
    ui::OnClickOpenPage(pageCell_button_back, theGame::PAGE_MAIN);
    // The panel itself also leads back, so a click need not hit the back button.
    ui::OnClickOpenPage(pageCell_panel, theGame::PAGE_MAIN);
    ui::OnClick(pageCell_button_move, PageCellButtonMove);
    ui::OnClick(pageCell_action, DoCellAction);
    ui::OnClick(pageCell_button_battery, AdvancedPageBattery);
}
