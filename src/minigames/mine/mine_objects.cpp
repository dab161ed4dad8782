/*
 * Fills the shared handles of the mine page from paths in the scene, then ties its buttons to the
 * functions that answer them. BindMinePage walks down from the page's root and gives each helper a
 * binder that is already placed at its own panel, so the paths in a helper are relative to that
 * panel. WireMinePage reads the same handles, so it has to run after the binding. The handles are
 * inline variables in varlist, which the rest of the mine code uses directly.
 */
#include "minigames/mine/mine_objects.h"

#include "minigames/mine/container.h"
#include "minigames/mine/finds/booster_offer.h"
#include "minigames/mine/finds/puzzle.h"
#include "minigames/mine/gems.h"
#include "minigames/mine/market.h"
#include "minigames/mine/mine_dig.h"
#include "minigames/mine/mine_page.h"
#include "minigames/mine/mine_stats.h"
#include "ui/input/wiring.h"
#include "ui/navigation/pages.h"
#include "ui/objects/binder.h"

namespace varlist {
namespace {

// The binder stands at Panel itself, so "cells" and "marketplace" here are the parents of the two
// views, while the helpers for those views look below them.
void BindHeader(const ui::Binder& at)
{
    pageMine_button_back = at("button_back");
    pageMine_button_market = at("button_market");
    pageMine_button_stats = at("button_stats");
    pageMine_button_stats_text = at("button_stats/Text");
    pageMine_button_container = at("button_container");
    pageMine_cellsparent = at("cells");
    pageMine_marketplaceparent = at("marketplace");
    pageMine_Container_Text = at("Container/Text");
}

// Paths start at Panel/cells. The name "cells" turns up again deeper down: pageMine_cellsparent is
// the whole view, while pageMine_cells is the content inside the scroll view, at
// Panel/cells/Node/Node/cells.
void BindShaftView(const ui::Binder& at)
{
    pageMine_Node = at("Node");
    pageMine_cells = at("Node/Node/cells");
    pageMine_cells_cell0 = at("Node/Node/cells/cell0");
    pageMine_cells_cell_tutorial = at("Node/Node/cells/cell_tutorial");
    pageMine_cells_randomspawn = at("Node/Node/cells/randomspawn");
    // Not to be confused with pageMine_bar below: this bar lies among the cells and shows the
    // drill's progress, the other lies directly under the view and shows the heat. It starts
    // hidden, as do the other objects bound through Off.
    pageMine_currentNodeAnimationSlider = at.Off("Node/Node/cells/bar");
    // The booster offer of the shaft view. The market has a button_offer of its own, which
    // BindMarket stores as pageMine_offer, so the two differ only by the panel they are looked up
    // in.
    pageMine_cells_button_offer = at("button_offer_overlay/button_offer");
    pageMine_cells_button_offer_bar = at("button_offer_overlay/button_offer/bar");
    pageMine_cells_button_offer_image = at("button_offer_overlay/button_offer/Image");
    pageMine_cells_button_offer_close = at.Off("button_offer_overlay/button_offer/button_close");
    pageMine_cells_icon_whitechest = at.Off("icon_whitechest");
    pageMine_Meters = at("Meters");
    pageMine_TotalCount = at("TotalCount");
    pageMine_blackscreen = at("blackscreen");
    pageMine_bar = at("bar");
    pageMine_button_reset = at("button_reset");
    pageMine_cells_lvltext = at("LvlText");
    pageMine_cells_button_lvlup = at("button_lvlup");
    pageMine_cells_button_lvlup_text = at("button_lvlup/Text");
}

// Paths start at Panel/marketplace.
void BindMarket(const ui::Binder& at)
{
    pageMine_offer = at("button_offer");
    pageMine_offer_Text = at("button_offer/Text");
    pageMine_offer_Text2 = at("button_offer/Text2");
    pageMine_offer_Image = at("button_offer/Image");
    pageMine_offer_bar = at("button_offer/bar");
    pageMine_button_swap = at("button_swap");
    pageMine_button_swap_text = at("button_swap/Text");
    // The # stands for a number counted from 1, and the array's size sets how many objects are
    // looked up. Index 0 therefore belongs to c1, index 1 to c2. The six arrays run in parallel,
    // so one index reaches a market cell and its picture, texts and bars.
    at.Each(pageMine_marketplace_c, "c#", 1);
    at.Each(pageMine_marketplace_c_image, "c#/Image", 1);
    at.Each(pageMine_marketplace_c_text, "c#/Text", 1);
    at.Each(pageMine_marketplace_c_text2, "c#/Text2", 1);
    at.Each(pageMine_marketplace_c_bar_up, "c#/bar_up", 1);
    at.Each(pageMine_marketplace_c_bar_down, "c#/bar_down", 1);
}

// Paths start at Panel/Math.
void BindPuzzle(const ui::Binder& at)
{
    // Without a path the binder gives the object it stands at, here the puzzle panel itself, which
    // stays hidden until a puzzle is shown.
    pageMine_math = at.Off();
    pageMine_math_text = at("Text");
    pageMine_math_bar = at("bar");
    // PAGE_MINE_ANSWERS is 3, so these are button_1 to button_3, held at indices 0 to 2 beside
    // their texts.
    at.Each(pageMine_math_button, "button_#", 1);
    at.Each(pageMine_math_button_text, "button_#/Text", 1);
}

// Paths start at Panel/statistic. Unlike the puzzle and the container window, the panel is not
// hidden here: GeneratePanel closes it whenever the page opens.
void BindStatistics(const ui::Binder& at)
{
    pageMine_statistic = at();
    pageMine_statistic_bar_left = at("bar_left");
    pageMine_statistic_bar_right = at("bar_right");
    pageMine_statistic_CountPurchase = at("CountPurchase");
    pageMine_statistic_Cash = at("Cash");
    pageMine_statistic_CountYellow = at("CountYellow");
    pageMine_statistic_CountGreen = at("CountGreen");
    pageMine_statistic_CountGreenPop = at("CountGreenPop");
    pageMine_statistic_CountCyan = at("CountCyan");
    pageMine_statistic_CountWhite = at("CountWhite");
    pageMine_statistic_CountBestTime = at("CountBestTime");
    pageMine_statistic_CountPurple = at("CountPurple");
    pageMine_statistic_TextCurrentGem = at("TextCurrentGem");
    pageMine_statistic_GemBackground = at("GemBackground");
    pageMine_statistic_progress_bar = at("progress_bar");
    pageMine_statistic_button_whitechest = at("button_whitechest");
    pageMine_statistic_button_whitechest_background = at("button_whitechest_background");
    pageMine_statistic_button_purple = at("button_purple");
    pageMine_statistic_button_purple_background = at("button_purple_background");
    pageMine_statistic_button_buygems = at("button_buygems");
    pageMine_statistic_button_buygempurple = at("button_buygempurple");
    pageMine_statistic_TextGems = at("RollTextMask/TextGems");
    pageMine_statistic_progress_bar_text = at("progress_bar/Text");
    pageMine_statistic_progress_bar_text2 = at("progress_bar/Text2");
    // Index 0 holds CountStone1 and ImageStone1, the same numbering from zero that
    // SelectInfoForGem and pagemine_stone use for the gems.
    at.Each(pageMine_statistic_count_stone, "CountStone#", 1);
    at.Each(pageMine_statistic_image_stone, "ImageStone#", 1);
}

// Paths start at Panel/ContainerEnhance. The window is hidden here and again by GeneratePanel, so
// one left open does not greet the next visit.
void BindContainerWindow(const ui::Binder& at)
{
    pageMine_ContainerEnhance = at.Off();
    pageMine_ContainerEnhance_Text = at("Text");
    pageMine_ContainerEnhance_Text2 = at("Text2");
    pageMine_ContainerEnhance_button_1 = at("button_1");
    pageMine_ContainerEnhance_button_2 = at("button_2");
    pageMine_ContainerEnhance_button_return = at("button_return");
}

} // namespace

// A renamed or moved scene object must be followed by its path here, as the paths are plain
// strings that the compiler cannot check.
void BindMinePage()
{
    const ui::Binder page("/Canvas/pageMine");
    pageMine = page.Off();

    const ui::Binder panel = page.Below("Panel");
    BindHeader(panel);
    BindShaftView(panel.Below("cells"));
    BindMarket(panel.Below("marketplace"));
    BindPuzzle(panel.Below("Math"));
    BindStatistics(panel.Below("statistic"));
    BindContainerWindow(panel.Below("ContainerEnhance"));
}

} // namespace varlist

// Needs the handles to be bound already, since until BindMinePage has run they are
// default-constructed objects. Taps on the shaft's cells are not attached here.
void mineScript::WireMinePage()
{
    using namespace varlist;
    ui::OnClickOpenPage(pageMine_button_back, theGame::PAGE_MAIN);
    ui::OnClick(pageMine_button_market, buttonScript::ChangeMineMarketButton);
    ui::OnClick(pageMine_button_stats, OpenStats);
    ui::OnClick(pageMine_button_container, OpenContainerEnhance);

    ui::OnClick(pageMine_button_reset, ClickResetButton);
    ui::OnClick(pageMine_cells_button_lvlup, LvlUp);
    ui::OnClick(pageMine_cells_button_offer, ClickIngameOfferButton);
    // The close button lies inside the offer button in the scene, yet has a handler of its own:
    // one accepts the offer, the other dismisses it.
    ui::OnClick(pageMine_cells_button_offer_close, CloseIngameOfferByUser);
    ui::OnClickEach(pageMine_math_button, MathClickButton);

    ui::OnClickEach(pageMine_marketplace_c, ClickMarketPlaceCell);
    ui::OnClick(pageMine_offer, ClickOfferButton);
    ui::OnClick(pageMine_button_swap, ClickSwapButton);

    // One handler serves the whole array and is told which element was clicked, counted from 0, so
    // the array's order decides which gem is selected.
    ui::OnClickEach(pageMine_statistic_image_stone, SelectInfoForGem);
    ui::OnClick(pageMine_statistic_button_buygems, GetGems);
    ui::OnClick(pageMine_statistic_button_buygempurple, GetGemPurple);
    ui::OnClick(pageMine_statistic_button_whitechest, ExchangeWhiteChest);
    ui::OnClick(pageMine_statistic_button_purple, GetPurple);

    // The window is itself a click target, so a tap on its surface closes it just as the return
    // button does.
    ui::OnClick(pageMine_ContainerEnhance, CloseContainerEnhance);
    ui::OnClick(pageMine_ContainerEnhance_button_return, CloseContainerEnhance);
    ui::OnClick(pageMine_ContainerEnhance_button_1, ContainerEnhanceButtonP);
    ui::OnClick(pageMine_ContainerEnhance_button_2, ContainerEnhanceButtonPurple);
}
