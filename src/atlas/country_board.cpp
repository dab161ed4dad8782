/*
 * Handles the tapped country: fills and shows its board, paints it red on the map and gives its
 * colour back afterwards. At most one row is selected, and its true colour is kept aside in
 * oce_prevColor.
 */
#include "atlas/country_board.h"

#include "atlas/atlas_objects.h"
#include "atlas/atlas_page.h"
#include "atlas/country_sheet.h"
#include "atlas/flags.h"
#include "atlas/map_input.h"
#include "ui/sound.h"

#include <optional>

namespace mapScript {
namespace {

using namespace varlist;

constexpr Vec2 FLAG_BOX{15, 10};

/// The selected row, and the colour that its red hides.
std::optional<int> oce_prevIdx;
Color oce_prevColor;

void Deselect()
{
    if (oce_prevIdx)
        gOCountry.at(*oce_prevIdx).SetColor(oce_prevColor);
    oce_prevIdx.reset();
}

void Select(int row)
{
    // Must come before the new row is noted, since the old row still needs the saved colour. It
    // also keeps red from being saved as a country's own colour.
    Deselect();
    oce_prevIdx = row;
    oce_prevColor = gOCountry.at(row).GetColor();
    gOCountry.at(row).SetColor(colors::RED);
}

void FillBoard(int row)
{
    const Picture flag = FlagOf(row);
    pageWorldMap_panel_board_flag.SetSprite(flag);
    SetSpriteMaxSize(pageWorldMap_panel_board_flag, flag, FLAG_BOX.y, FLAG_BOX.x);
    const auto texts = CountrySheet(Countries(row));
    for (std::size_t i = 0; i < texts.size(); ++i)
        pageWorldMap_panel_board_text.at(i).SetText(texts[i]);
}

} // namespace

void OnClickElement(int row)
{
    if (touchDistance.Length() > TOUCH_DISTANCE_CLICK)
        return;
    // An empty optional never equals a row, so with nothing selected the tap goes on to open the
    // board.
    if (row == oce_prevIdx)
        return CloseBoardCountry();
    pageWorldMap_panel_board.Show();
    FillBoard(row);
    Select(row);
    theGame::Sound(soundSelect1);
    oce_antiglitchTick = true;
    CloseLayers();
}

void CloseBoardCountry()
{
    pageWorldMap_panel_board.Hide();
    theGame::Sound(soundSelect2);
    Deselect();
}

void PaintCountry(int row, Color color)
{
    // The red stays on the map, and Deselect brings out the new layer's colour later.
    if (row == oce_prevIdx)
        oce_prevColor = color;
    else
        gOCountry.at(row).SetColor(color);
}

} // namespace mapScript
