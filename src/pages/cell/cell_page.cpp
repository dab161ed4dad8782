/*
 * Turns the description of one board place into the widgets of the cell page. `DescribeCell`
 * supplies a sheet, and the Show functions copy its parts to the screen and hide what it lacks.
 * `StackSections` comes last, since it reads the visibility and heights that the others have set.
 * Without a sheet the page gives way to the main page.
 */
#include "pages/cell/cell_page.h"

#include "base/text.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "help/console/dev_switches.h"
#include "pages/cell/cell_page_objects.h"
#include "pages/cell/cell_sheet.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"
#include "ui/navigation/pages.h"
#include "ui/sprites.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

using namespace varlist;
using pages::CellSheet;

namespace theGame {
namespace {

// Lengths of the panel's layout.
constexpr float SECTION_GAP = 12;
constexpr float PANEL_MARGIN = 24;
/// The squares of that diagram reach beyond its text.
constexpr float DIRECTIONS_MARGIN = 32;

// A diagram is made of plus and minus signs, which are too faint at the size of a text.
constexpr float TEXT_FONT_SIZE = 28;
constexpr int TEXT_WEIGHT = 400;
constexpr float DIAGRAM_FONT_SIZE = 48;
constexpr int DIAGRAM_WEIGHT = 800;
constexpr float DIAGRAM_LINE_SPACING = 0.9f;

// The tone's number is the index, so a new tone needs a colour at the same position; `at` throws
// for one beyond the list.
Color FillColor(CellSheet::Tone tone)
{
    // In the order of the tones.
    constexpr std::array THEME_COLORS{"energyDeep", "gauge", "cashDeep", "troubleDeep"};
    return scene::ThemeColor(THEME_COLORS.at(static_cast<std::size_t>(tone)));
}

// Changes the sheet rather than the widgets, so the added lines are measured and laid out like the
// rest of the text.
void AppendRawFields(Place place, CellSheet& sheet)
{
    const CellRecord& cell = Cell(place);
    sheet.title += fmt::format(" ({},{})", place.x, place.y);
    sheet.text += fmt::format("\nwatt={}\nvolt={}\nwire={}\nsystemmark={}\nmark={}", cell.c_watt, cell.c_volt,
                              cell.c_wire, cell.c_systemmark, cell.c_mark);
}

void ShowHead(Place place, const CellSheet& sheet)
{
    pageCell_title_image.SetSprite(GetCellTypeSpriteByLevel(place.x, place.y, -1, -1));
    pageCell_title_image.SetColor(sheet.idle ? colors::GREY : colors::WHITE);
    pageCell_title_name.SetText(sheet.title);
    pageCell_main_text.SetText(sheet.mainText);
    pageCell_button_move.SetActive(IsCellTypeMovable(Cell(place).c_type));
    pageCell_button_battery.SetActive(sheet.hasBatterySwitch);
}

void ShowBars(const CellSheet& sheet)
{
    for (int i = 0; i < PAGE_CELL_BARS; ++i) {
        const std::optional<CellSheet::Bar>& bar = sheet.bars[i];
        // The parent is switched, which takes the label along and lets `StackSections` close the
        // gap.
        pageCell_bar[i].Parent().SetActive(bar.has_value());
        // The hidden bar keeps its last value; `InitAnimateCellPageBars` therefore empties the
        // bars before building.
        if (!bar)
            continue;
        pageCell_bar_name[i].SetText(bar->label);
        pageCell_bar_text[i].SetText(bar->text);
        pageCell_bar[i].SetValue(static_cast<float>(bar->percent));
        pageCell_bar[i].Find("Fill").SetColor(FillColor(bar->tone));
    }
    pageCell_bar3var.SetValue(static_cast<float>(sheet.co2Percent));
}

/// Answers the height that the text needs.
float ShowText(const CellSheet& sheet)
{
    const bool prose = sheet.textKind == CellSheet::TextKind::Prose;
    pageCell_directions.SetActive(sheet.textKind == CellSheet::TextKind::Directions);
    pageCell_regions.SetActive(sheet.textKind == CellSheet::TextKind::RegionMap);
    const bool diagram = pageCell_directions.Active() || pageCell_regions.Active();

    scene::Text& text = pageCell_text.Text();
    // Prose alone is trimmed; the monospaced kinds keep their leading spaces and line breaks, on
    // which their alignment depends.
    text.markup = std::string(prose ? base::Trim(sheet.text) : sheet.text);
    text.font = prose ? scene::Text::Font::Sans : scene::Text::Font::Mono;
    text.fontSize = diagram ? DIAGRAM_FONT_SIZE : TEXT_FONT_SIZE;
    text.lineSpacing = diagram ? DIAGRAM_LINE_SPACING : 1;
    text.weight = diagram ? DIAGRAM_WEIGHT : TEXT_WEIGHT;
    pageCell_text_card.SetActive(!sheet.text.empty());
    const float margin = sheet.textKind == CellSheet::TextKind::Directions ? DIRECTIONS_MARGIN : SECTION_GAP;
    // Measured after font, size, spacing and weight are set, as the height depends on them. A
    // preferred height of 100 at scale 0.5 needs 50 + 2 * 12 = 74, or 114 for the directions
    // diagram. Empty text needs no room, not even margins.
    return sheet.text.empty() ? 0 : text.PreferredHeight() * pageCell_text.Scale().y + 2 * margin;
}

/// The tiles and the text share one section, which is made as high as what it holds.
void ShowDetails(const CellSheet& sheet)
{
    float height = ShowText(sheet);
    // Runs over the slots rather than the tiles, so slots left from a fuller sheet are hidden.
    for (std::size_t i = 0; i < pageCell_field.size(); ++i) {
        pageCell_field[i].SetActive(i < sheet.tiles.size());
        if (i >= sheet.tiles.size())
            continue;
        pageCell_field_image[i].SetSprite(GetSprite(sheet.tiles[i].sprite));
        pageCell_field_text[i].SetText(sheet.tiles[i].text);
        // The lower edge of a tile placed by its centre: 80 high at y = -50, it reaches down to 40
        // + 50 = 90. The lowest edge wins.
        height = std::max(height, pageCell_field[i].Size().y / 2 - pageCell_field[i].AnchoredPosition().y);
    }

    const scene::Object section = pageCell_text.Parent();
    // With neither text nor tiles the height is 0, and the section drops out of the stack.
    section.SetActive(height > 0);
    section.SetHeight(height);
}

void ShowAction(const CellSheet& sheet)
{
    pageCell_action.SetActive(sheet.action.has_value());
    pageCell_action.SetInteractable(sheet.actionEnabled);
    // Separate from the line before: a refusing action looks disabled, while `actionEnabled` alone
    // decides whether it can be pressed.
    pageCell_action.SetLooksDisabled(sheet.actionRefuses);
    pageCell_action_wire.SetActive(sheet.needsWire);
    pageCell_action_text.SetText(sheet.action.value_or(""));
}

/// Closes the gaps that hidden sections would leave, and fits the panel around the rest.
void StackSections()
{
    const scene::Object mainText = pageCell_main_text.Parent();
    // Depth is counted downwards from the panel's top, while y grows upwards. A main text 60 high
    // at y = -100 ends at depth 160.
    float depth = mainText.Size().y - mainText.AnchoredPosition().y;
    const auto append = [&depth](scene::Object section, float gap) {
        if (!section.Active())
            return;
        // From depth 160 with a gap of 12, a section goes to y = -172; if it is 40 high, the depth
        // becomes 212. The order of the calls below is the order on screen.
        section.SetAnchoredY(-(depth + gap));
        depth += gap + section.Size().y;
    };

    for (const scene::Object bar : pageCell_bar)
        append(bar.Parent(), SECTION_GAP);
    append(pageCell_text.Parent(), PANEL_MARGIN);
    append(pageCell_action, PANEL_MARGIN);
    pageCell_panel.SetHeight(depth + PANEL_MARGIN);
}

} // namespace

void BuildCellPage(int x, int y)
{
    const Place place{x, y};
    std::optional<CellSheet> sheet = pages::DescribeCell(place);
    // These three are written before the early return, so a place without a page leaves no wire
    // request or destination from the previous one.
    buildCellPageNotConnectedToNetwork = sheet && sheet->needsWire;
    buildcellpage_dest_x = sheet ? sheet->destination.x : 0;
    buildcellpage_dest_y = sheet ? sheet->destination.y : 0;
    if (!sheet) {
        buttonScript::SetPage(PAGE_MAIN);
        return;
    }

    // Has to precede `ShowHead` and `ShowDetails`, which copy the title and the text to the
    // widgets.
    if (!VERSION_STABLE && DEBUG2)
        AppendRawFields(place, *sheet);
    ShowHead(place, *sheet);
    ShowBars(*sheet);
    ShowDetails(*sheet);
    ShowAction(*sheet);
    StackSections();
}

} // namespace theGame
