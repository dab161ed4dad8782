// The objects of the atlas page.
#pragma once

#include "atlas/layers.h"
#include "atlas/quiz_rules.h"
#include "platform/scene/object.h"

#include <array>

namespace varlist {

inline scene::Object pageWorldMap;
inline scene::Object pageWorldMap_button_back;
inline scene::Object pageWorldMap_button_layers;
inline scene::Object pageWorldMap_button_quiz;

inline scene::Object pageWorldMap_panel_map;
inline scene::Object pageWorldMap_panel_map_template;
inline scene::Object pageWorldMap_panel_map_graticule;
/// The loading progress, in a corner of the map.
inline scene::Object pageWorldMap_panel_map_loading;
inline scene::Object pageWorldMap_panel_map_loading_text;

inline scene::Object pageWorldMap_panel_layers;
inline std::array<scene::Object, mapScript::CALCULATE_IDX_MAX> pageWorldMap_panel_layers_button;
inline scene::Object pageWorldMap_panel_layers_button_exit;
inline scene::Object pageWorldMap_panel_layers_title;
inline scene::Object pageWorldMap_panel_layers_textmin;
inline scene::Object pageWorldMap_panel_layers_textmax;
inline scene::Object pageWorldMap_panel_layers_greyscale;

inline scene::Object pageWorldMap_panel_board;
inline scene::Object pageWorldMap_panel_board_flag;
inline std::array<scene::Object, 5> pageWorldMap_panel_board_text;
inline scene::Object pageWorldMap_panel_board_button_exit;

inline scene::Object pageWorldMap_panel_quiz;
inline scene::Object pageWorldMap_panel_quiz_text;  ///< the country asked for
inline scene::Object pageWorldMap_panel_quiz_text2; ///< the progress
inline scene::Object pageWorldMap_panel_quiz_text3; ///< the result
inline scene::Object pageWorldMap_panel_quiz_bar;
inline std::array<scene::Object, mapScript::MAX_QUIZBUTTONSANSWERS> pageWorldMap_panel_quiz_button;
inline scene::Object pageWorldMap_panel_quiz_button_next;
inline scene::Object pageWorldMap_panel_quiz_button_exit;
inline scene::Object pageWorldMap_panel_quiz_circleindicator; ///< on the right flag
inline scene::Object pageWorldMap_panel_quiz_missindicator;   ///< on a wrong choice

/// Finds the objects of the atlas page and hides it.
void BindAtlasPage();

} // namespace varlist

namespace mapScript {

/// Attaches the handlers of the page's buttons.
void WireAtlasPage();

} // namespace mapScript
