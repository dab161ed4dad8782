/*
 * Binds the scene objects of the build palette and connects its entries and buttons. Array index,
 * scene number and palette entry are the same number throughout, which lets a click be turned into
 * a cell type without knowing where the entry is shown. Binding must run before wiring, which
 * reads the stored handles.
 */
#include "pages/palette/palette_objects.h"

#include "game/edit/build_selection.h"
#include "game/edit/palette_sorting.h"
#include "pages/palette/palette_order.h"
#include "ui/input/wiring.h"
#include "ui/navigation/pages.h"
#include "ui/objects/binder.h"

#include <span>

void varlist::BindPalette()
{
    const ui::Binder page("/Canvas/pageAdd");
    pageAdd = page.Off();

    const ui::Binder at = page.Below("Panel");
    pageAdd_panel = at("Panel");
    pageAdd_button_back = at("button_back");
    pageAdd_button_delete = at("button_delete");
    pageAdd_button_move = at("button_move");
    pageAdd_button_arrowup = at("button_arrowup");
    pageAdd_button_arrowdown = at("button_arrowdown");
    // Whether this button shows is decided anew on each palette build, by comparing the player's
    // order with the default.
    pageAdd_button_reset = at.Off("button_reset");
    pageAdd_add[0] = at("add0");
    pageAdd_add_name[0] = at("add0/TextName");
    pageAdd_add_desc[0] = at("add0/TextInfo");

    const ui::Binder list = at.Below("Panel/Node");
    // Skipping element 0 and numbering from 1 puts `add1` at index 1. For cost, image and bar,
    // index 0 stays unbound, so loops over those must start at 1.
    list.Each(std::span(pageAdd_add).subspan(1), "add#", 1);
    list.Each(std::span(pageAdd_add_name).subspan(1), "add#/TextName", 1);
    list.Each(std::span(pageAdd_add_desc).subspan(1), "add#/TextInfo", 1);
    list.Each(std::span(pageAdd_add_cost).subspan(1), "add#/TextCost", 1);
    list.Each(std::span(pageAdd_add_image).subspan(1), "add#/Image", 1);
    list.Each(std::span(pageAdd_add_co2bar).subspan(1), "add#/co2bar", 1);
}

void buttonScript::WirePalette()
{
    using namespace varlist;
    // Sorting moves the objects on screen but not within the array, so this index remains the
    // entry number in any order.
    ui::OnClickEach(pageAdd_add, [](int entry) { SelectBuyCell(theGame::PaletteEntryType(entry), true); });
    ui::OnClickOpenPage(pageAdd_button_back, theGame::PAGE_MAIN);
    ui::OnClickOpenPage(pageAdd_button_delete, theGame::PAGE_DELETE);
    ui::OnClickOpenPage(pageAdd_button_move, theGame::PAGE_MOVE);
    ui::OnClick(pageAdd_button_arrowup, SetPageAddArrowUp);
    ui::OnClick(pageAdd_button_arrowdown, SetPageAddArrowDown);
    ui::OnClick(pageAdd_button_reset, SetPageAddArrowReset);
}
