// The objects of the mine page.
#pragma once

#include "minigames/mine/market_offers.h"
#include "platform/scene/object.h"

#include <array>

namespace varlist {

/// In the page's own units: whatever is moved this far sideways is out of view.
inline constexpr float PAGE_MINE_WIDTH = 53;
inline constexpr int PAGE_MINE_ANSWERS = 3;

// The page, and what lies over both of its views.
inline scene::Object pageMine;
inline scene::Object pageMine_button_back;
inline scene::Object pageMine_button_market;
inline scene::Object pageMine_button_stats;
inline scene::Object pageMine_button_stats_text;
inline scene::Object pageMine_button_container;
inline scene::Object pageMine_cellsparent;
inline scene::Object pageMine_marketplaceparent;
inline scene::Object pageMine_Container_Text;

// The shaft view.
inline scene::Object pageMine_Node; ///< the scroll view
inline scene::Object pageMine_cells;
inline scene::Object pageMine_cells_cell0;                ///< the pattern of cells, finds and markers
inline scene::Object pageMine_cells_cell_tutorial;        ///< where the first dig is pointed out
inline scene::Object pageMine_cells_randomspawn;          ///< the impact ring
inline scene::Object pageMine_currentNodeAnimationSlider; ///< the drill's progress
inline scene::Object pageMine_cells_button_offer;         ///< the booster on sale
inline scene::Object pageMine_cells_button_offer_bar;
inline scene::Object pageMine_cells_button_offer_image;
inline scene::Object pageMine_cells_button_offer_close;
inline scene::Object pageMine_cells_icon_whitechest;
inline scene::Object pageMine_Meters;
inline scene::Object pageMine_TotalCount;
inline scene::Object pageMine_blackscreen; ///< the bomb's flash
inline scene::Object pageMine_bar;         ///< the heat bar
inline scene::Object pageMine_button_reset;
inline scene::Object pageMine_cells_lvltext;
inline scene::Object pageMine_cells_button_lvlup;
inline scene::Object pageMine_cells_button_lvlup_text;

// The market view.
inline scene::Object pageMine_offer; ///< the super offer
inline scene::Object pageMine_offer_Text;
inline scene::Object pageMine_offer_Text2;
inline scene::Object pageMine_offer_Image;
inline scene::Object pageMine_offer_bar;
inline scene::Object pageMine_button_swap;
inline scene::Object pageMine_button_swap_text;
inline std::array<scene::Object, mineScript::PAGE_MINE_MARKETPLACE> pageMine_marketplace_c;
inline std::array<scene::Object, mineScript::PAGE_MINE_MARKETPLACE> pageMine_marketplace_c_image;
inline std::array<scene::Object, mineScript::PAGE_MINE_MARKETPLACE> pageMine_marketplace_c_text;
inline std::array<scene::Object, mineScript::PAGE_MINE_MARKETPLACE> pageMine_marketplace_c_text2;
inline std::array<scene::Object, mineScript::PAGE_MINE_MARKETPLACE> pageMine_marketplace_c_bar_up;
inline std::array<scene::Object, mineScript::PAGE_MINE_MARKETPLACE> pageMine_marketplace_c_bar_down;

// The puzzle.
inline scene::Object pageMine_math;
inline scene::Object pageMine_math_text;
inline scene::Object pageMine_math_bar;
inline std::array<scene::Object, PAGE_MINE_ANSWERS> pageMine_math_button;
inline std::array<scene::Object, PAGE_MINE_ANSWERS> pageMine_math_button_text;

// The statistics panel.
inline scene::Object pageMine_statistic;
inline scene::Object pageMine_statistic_bar_left;
inline scene::Object pageMine_statistic_bar_right;
inline scene::Object pageMine_statistic_CountPurchase;
inline scene::Object pageMine_statistic_Cash;
inline scene::Object pageMine_statistic_CountYellow;
inline scene::Object pageMine_statistic_CountGreen;
inline scene::Object pageMine_statistic_CountGreenPop;
inline scene::Object pageMine_statistic_CountCyan;
inline scene::Object pageMine_statistic_CountWhite;
inline scene::Object pageMine_statistic_CountBestTime;
inline scene::Object pageMine_statistic_CountPurple;
inline scene::Object pageMine_statistic_TextCurrentGem;
inline scene::Object pageMine_statistic_GemBackground;
inline scene::Object pageMine_statistic_progress_bar;
inline scene::Object pageMine_statistic_button_whitechest;
inline scene::Object pageMine_statistic_button_whitechest_background;
inline scene::Object pageMine_statistic_button_purple;
inline scene::Object pageMine_statistic_button_purple_background;
inline scene::Object pageMine_statistic_button_buygems;
inline scene::Object pageMine_statistic_button_buygempurple;
inline scene::Object pageMine_statistic_TextGems;
inline scene::Object pageMine_statistic_progress_bar_text;
inline scene::Object pageMine_statistic_progress_bar_text2;
inline std::array<scene::Object, mineScript::MAX_STONES> pageMine_statistic_count_stone;
inline std::array<scene::Object, mineScript::MAX_STONES> pageMine_statistic_image_stone;

// The window that enlarges the containers.
inline scene::Object pageMine_ContainerEnhance;
inline scene::Object pageMine_ContainerEnhance_Text;
inline scene::Object pageMine_ContainerEnhance_Text2;
inline scene::Object pageMine_ContainerEnhance_button_1;
inline scene::Object pageMine_ContainerEnhance_button_2;
inline scene::Object pageMine_ContainerEnhance_button_return;

/// Finds the objects of the mine page and hides it.
void BindMinePage();

} // namespace varlist

namespace mineScript {

/// Attaches the handlers of the page's buttons.
void WireMinePage();

} // namespace mineScript
