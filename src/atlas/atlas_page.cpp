/*
 * Makes the country pictures bit by bit, colours them by data layer and shows or hides the list of
 * layers. Load makes the first batch, then AtlasFrame makes one more on every second frame while
 * the page is open. Both count Load_lastid down, and PrintMap refuses to work until it reaches
 * ALL_MADE.
 */
#include "atlas/atlas_page.h"

#include "atlas/atlas_objects.h"
#include "atlas/country_board.h"
#include "atlas/map_camera.h"
#include "atlas/map_figures.h"
#include "atlas/map_input.h"
#include "platform/scene/widgets.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

namespace mapScript {
namespace {

using namespace varlist;

// Of the 226 rows, Load makes 225 down to 181, which leaves 181 pictures to AtlasFrame, or about
// 362 frames on the page.
constexpr int MADE_AT_OPENING = 45;
constexpr int ALL_MADE = -1;

/// The next row to get its picture; it counts down.
int Load_lastid = MAX_ELEMENTS - 1;
bool evenFrame = false;

void ShowFigure(scene::Object image, const MapFigure& figure)
{
    image.SetSprite(figure.picture);
    image.SetPosition(figure.position);
    // Dividing by the object's scale cancels it: a picture 100 wide on an object of scale 0.5 gets
    // a width of 200 and shows as 100.
    image.SetSizeDelta(figure.picture.Size() / image.Scale());
}

void MakeCountry(int row)
{
    const MapFigure figure = CountryFigure(row);
    const scene::Object image = pageWorldMap_panel_map_template.Clone(pageWorldMap_panel_map);
    image.SetName(RowName(row));
    ShowFigure(image, figure);
    image.OnClick([row] { OnClickElement(row); });
    // A tiny country's disc has to lie over its neighbours, and the graticule under them all.
    if (!figure.marked) {
        image.SetAsFirstSibling();
        // Has to follow the country's own move to the bottom, or that country would end up beneath
        // the graticule.
        pageWorldMap_panel_map_graticule.SetAsFirstSibling();
    }
    gOCountry.at(row) = image;
}

void LoadSingle()
{
    MakeCountry(Load_lastid);
    // The progress is the map's own, so that it shows where the page covers the board.
    if (--Load_lastid == ALL_MADE) {
        // Works only after the countdown above, because PrintMap returns early while a row is
        // left.
        PrintMap(DEFAULT_PRINT_MAP);
        pageWorldMap_panel_map_loading.Hide();
    } else if (loaded) {
        // Names the country that comes next, not the one just made.
        pageWorldMap_panel_map_loading_text.SetText(Countries(Load_lastid).cName + "...");
        pageWorldMap_panel_map_loading.Show();
    }
}

void PrintLegend(int layer)
{
    const std::optional<Legend> legend = LayerLegend(layer);
    // The title takes the button's words too, so that it follows a change of language.
    const scene::Object caption = pageWorldMap_panel_layers_button.at(layer).Find("Text");
    pageWorldMap_panel_layers_title.Text().words = caption.Text().words;
    pageWorldMap_panel_layers_title.SetText(caption.GetText());
    pageWorldMap_panel_layers_textmin.SetText(legend ? legend->minimum : "");
    pageWorldMap_panel_layers_textmax.SetText(legend ? legend->maximum : "");
    pageWorldMap_panel_layers_greyscale.SetActive(legend.has_value());
}

} // namespace

void Load()
{
    ShowFigure(pageWorldMap_panel_map_graticule, GraticuleFigure());
    for (int i = 0; i < MADE_AT_OPENING; ++i)
        LoadSingle();
    // AdjustCameraPosition2 divides by this, so it must be set before a pinch can be handled.
    CAMERA_CONTENT_DELTA = pageWorldMap_panel_map.Size() / 2;
    // Set last, so that LoadSingle shows no progress during the opening batch.
    loaded = true;
}

void AtlasFrame()
{
    // Leaving the page also pauses the making of pictures; it goes on at the next visit.
    if (theGame::activePage != theGame::PAGE_WORLDMAP) {
        ForgetPress();
        return;
    }
    evenFrame = !evenFrame;
    if (evenFrame && Load_lastid != ALL_MADE)
        LoadSingle();
    StepMapInput();
}

void PrintMap(int layer)
{
    if (Load_lastid != ALL_MADE)
        return;
    // Goes through PaintCountry, so that the selected country stays red.
    for (int row = 0; row < MAX_ELEMENTS; ++row)
        PaintCountry(row, LayerColor(layer, Countries(row)));
    PrintLegend(layer);
    for (int i = 0; i < CALCULATE_IDX_MAX; ++i)
        pageWorldMap_panel_layers_button.at(i).SetInteractable(i != layer);
    theGame::Sound(soundSelect1);
}

void ExpandLayers()
{
    if (pageWorldMap_panel_quiz.Active())
        return;
    const bool show = !pageWorldMap_panel_layers.Active();
    pageWorldMap_panel_layers.SetActive(show);
    theGame::Sound(show ? soundSelect1 : soundSelect2);
}

void CloseLayers()
{
    // Closing through ExpandLayers also plays its sound, and does nothing while the quiz is open.
    if (pageWorldMap_panel_layers.Active())
        ExpandLayers();
}

} // namespace mapScript
