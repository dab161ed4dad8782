/*
 * Finds the scene objects of the atlas page by their paths, keeps them as shared handles in
 * varlist, and ties the page's buttons to the mapScript functions. BindAtlasPage has to run before
 * WireAtlasPage, which attaches handlers to the handles that binding filled in. The rest of the
 * atlas code reads the same handles, so a path changed here changes what that code acts on.
 */
#include "atlas/atlas_objects.h"

#include "atlas/atlas_page.h"
#include "atlas/country_board.h"
#include "atlas/flag_quiz.h"
#include "atlas/map_input.h"
#include "ui/input/holds.h"
#include "ui/input/wiring.h"
#include "ui/navigation/pages.h"
#include "ui/objects/binder.h"

namespace varlist {
namespace {

void BindLayers(const ui::Binder& at)
{
    // Only the list itself is the panel that gets shown and hidden. The title and the legend texts
    // hang under LayersScale, beside it, so they are not switched along with the list.
    pageWorldMap_panel_layers = at.Off("Layers");
    at.Each(pageWorldMap_panel_layers_button, "Layers/Node/Node/button_#");
    pageWorldMap_panel_layers_button_exit = at("Layers/button_exit");
    pageWorldMap_panel_layers_title = at("LayersScale/Title");
    pageWorldMap_panel_layers_textmin = at("LayersScale/TextMin");
    pageWorldMap_panel_layers_textmax = at("LayersScale/TextMax");
    // Starts hidden; PrintLegend shows it for a layer that has a scale.
    pageWorldMap_panel_layers_greyscale = at.Off("LayersScale/GreyScale");
}

void BindBoard(const ui::Binder& at)
{
    // The binder passed in already stands at the board, so Off without a path means the board
    // itself.
    pageWorldMap_panel_board = at.Off();
    pageWorldMap_panel_board_flag = at("Flag");
    at.Each(pageWorldMap_panel_board_text, "Text#");
    pageWorldMap_panel_board_button_exit = at("button_exit");
}

void BindQuiz(const ui::Binder& at)
{
    pageWorldMap_panel_quiz = at.Off();
    pageWorldMap_panel_quiz_text = at("Panel/Text");
    pageWorldMap_panel_quiz_text2 = at("Panel/Text2");
    pageWorldMap_panel_quiz_text3 = at("Panel/Text3");
    pageWorldMap_panel_quiz_bar = at("Panel/bar");
    at.Each(pageWorldMap_panel_quiz_button, "Panel/button#", 1);
    pageWorldMap_panel_quiz_button_next = at("Panel/button_next");
    pageWorldMap_panel_quiz_button_exit = at("Panel/button_exit");
    pageWorldMap_panel_quiz_circleindicator = at("Panel/CircleIndicator");
    pageWorldMap_panel_quiz_missindicator = at("Panel/MissIndicator");
}

} // namespace

void BindAtlasPage()
{
    const ui::Binder page("/Canvas/pageWorldMap");
    const ui::Binder at = page.Below("Panel");
    pageWorldMap = page.Off();
    pageWorldMap_button_back = at("button_back");
    pageWorldMap_button_layers = at("button_layers");
    pageWorldMap_button_quiz = at("button_quiz");
    pageWorldMap_panel_map = at("Node/MAP");
    // The pattern that MakeCountry clones for each country picture.
    pageWorldMap_panel_map_template = at("Node/MAP/template");
    pageWorldMap_panel_map_graticule = at("Node/MAP/Graticule");
    pageWorldMap_panel_map_loading = at("Node/Loading");
    pageWorldMap_panel_map_loading_text = at("Node/Loading/Text");
    BindLayers(at);
    BindBoard(at.Below("Board"));
    BindQuiz(at.Below("QUIZ"));
}

} // namespace varlist

namespace mapScript {

void WireAtlasPage()
{
    using namespace varlist;
    ui::OnClickOpenPage(pageWorldMap_button_back, theGame::PAGE_HELP);
    // ExpandLayers switches between shown and hidden, so the opening button and the exit button
    // share it. ExpandQuiz serves its two buttons below in the same way.
    ui::OnClick(pageWorldMap_button_layers, ExpandLayers);
    ui::OnClick(pageWorldMap_panel_layers_button_exit, ExpandLayers);
    // PrintMap takes the button's place in the array as the layer, so the buttons have to stand in
    // the order of the Layer enum.
    ui::OnClickEach(pageWorldMap_panel_layers_button, PrintMap);
    ui::OnClick(pageWorldMap_panel_board_button_exit, CloseBoardCountry);
    ui::OnClick(pageWorldMap_button_quiz, ExpandQuiz);
    ui::OnClick(pageWorldMap_panel_quiz_button_exit, ExpandQuiz);
    ui::OnClickEach(pageWorldMap_panel_quiz_button, OnClickQuizButton);
    ui::OnClick(pageWorldMap_panel_quiz_button_next, QuizButtonNext);

    // Unlike Down, this event also comes from a press on a button inside.
    constexpr auto ANY_PRESS = scene::PointerEvent::PotentialDrag;
    pageWorldMap.On(ANY_PRESS, NotePressOnPage);
    pageWorldMap_panel_layers.On(ANY_PRESS, [] { triggerManagerScroll::SetPageMapScrollHold(true); });
}

} // namespace mapScript
