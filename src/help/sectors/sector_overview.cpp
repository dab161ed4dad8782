/*
 * Builds a sortable table with a row for each sector and, from two sectors up, a row of totals. A
 * request starts a countdown, during which rows are cloned a few per tick; when it runs out, the
 * figures are collected, written into the rows and put in order. Row and sector share an index,
 * and sorting moves the rows on screen without touching either vector, so a tap on a row still
 * finds its sector. Erasing hides the rows, drops the figures and cancels a pending countdown.
 */
#include "help/sectors/sector_overview.h"

#include "game/input/board_press.h"
#include "grid/colors.h"
#include "grid/constants.h"
#include "grid/progress/level.h"
#include "grid/regions.h"
#include "help/bulk/bulk_panel.h"
#include "help/sectors/sector_overview_objects.h"
#include "help/sectors/sector_summary.h"
#include "pages/cell/cell_page.h"
#include "pages/cell/cell_page_objects.h"
#include "pages/phrases.h"
#include "ui/format.h"
#include "ui/input/wiring.h"
#include "ui/lang/tables.h"
#include "ui/lang/typography.h"
#include "ui/main_screen.h"
#include "ui/messages/notice.h"
#include "ui/messages/pop_up.h"
#include "ui/navigation/pages.h"
#include "ui/row_list.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace theGame;
using namespace varlist;

namespace buttonScript {
namespace {

constexpr int TEXT_DISCONNECTED = 46;
constexpr int TEXT_BATTERIES_OFF = 49;
constexpr int TEXT_TOWER_BATTERIES = 67;
constexpr int TEXT_LEVELS = 85;

/// About as long as the page takes to slide in.
constexpr int BUILD_DELAY_TICKS = 20;
/// Enough to have a row for every region by the end of that delay.
constexpr int ROWS_MADE_PER_TICK = 2;
constexpr int NOTICE_SECONDS = 3;
constexpr float ROW_GAP = 12;

/// Ticks until the table is built; 0 when no build is pending.
int triggerAdvancedPage = 0;
// Outlives the table, so a rebuilt one comes up in the order last chosen.
SectorOrder pageAdvancedSortType;
/// The table's figures, and the row that shows each of them. A row is some forty objects, so rows are kept for the
/// next table and only hidden in between.
std::vector<SectorSummary> sectors;
// Entry i shows sectors[i]. It can be longer than `sectors`, as surplus rows stay hidden for later
// use.
std::vector<scene::Object> pageAdvanced_sektors;
scene::Object pageAdvanced_sektor_last;
/// The highlighted column, or -1.
int border_idx = -1;

ui::RowList Rows()
{
    return {pageAdvanced_sektor0, ROW_GAP};
}

// Guards both sorting and building: neither may run during the countdown or after the player has
// gone to another page.
bool IsTableReady()
{
    return triggerAdvancedPage == 0 && activePage == PAGE_ADVANCED;
}

void ShowHeading(std::size_t count)
{
    pageAdvanced_title.SetText(pages::Say(pages::TEXT_REGIONS));
    pageAdvanced_text.SetText(fmt::format("{}/{}", count, REGION_COUNT));
}

scene::Object MakeHiddenRow(std::string name)
{
    const scene::Object row = pageAdvanced_sektor0.Clone(pageAdvanced_Node);
    row.SetName(std::move(name));
    // Rows are made ahead of their figures, so they stay hidden until ShowRow fills them.
    row.Hide();
    return row;
}

/// Makes sector rows until there are `count`.
void MakeSectorRows(int count)
{
    for (auto index = std::ssize(pageAdvanced_sektors); index < count; ++index) {
        const scene::Object row = MakeHiddenRow(fmt::format("sektor{}", index + 1));
        // Captures the index and not the region, because the same row may stand for another sector
        // after the next build. The region is looked up at the time of the tap.
        ui::OnClick(row, [index] { CenterAtRegion(sectors.at(index).region); });
        pageAdvanced_sektors.push_back(row);
    }
}

void ShowRow(scene::Object row, const SectorSummary& sector)
{
    row.Show();
    row.Find("Volts").SetText(fmt::format("{}kV", sector.kiloVolts));
    row.Find("Desc").SetText(DescribeSector(sector));
    row.Find("bar_power").SetValue(static_cast<float>(sector.powerPercent));
    row.Find("bar_power/Text").SetText(FormatValue(sector.soldKiloWatts) + "W");
    // The bar takes a percentage of MAX_CO2: a sector at half that value gives 50.
    row.Find("bar_co2").SetValue(static_cast<float>(sector.co2PerMWh * 100 / MAX_CO2));
    row.Find("bar_co2/Text").SetText(theGame::FormatDecimal(sector.co2PerMWh, 2) + "kg");

    const scene::Object counts = row.Find("Count");
    for (int column = 0; column < std::ssize(sector.plants); ++column) {
        // A zero has to clear the text and hide the picture explicitly, since a reused row still
        // carries the counts of its previous sector.
        const int count = sector.plants[column];
        counts.Child(column).Child(0).SetText(count > 0 ? std::to_string(count) : "");
        counts.Child(column).Find("Plant").SetActive(count > 0);
    }
}

void ShowSectorRows()
{
    const int count = static_cast<int>(sectors.size());
    MakeSectorRows(count);
    for (int index = 0; index < count; ++index) {
        // The title is set here and not in ShowRow, which also fills the total row, where there is
        // no region to name.
        pageAdvanced_sektors[index].Find("Title").SetText(std::string(Regions.at(sectors[index].region)));
        ShowRow(pageAdvanced_sektors[index], sectors[index]);
    }
    Rows().EndAfter(count);
}

void ShowTotalRow()
{
    if (!pageAdvanced_sektor_last) {
        pageAdvanced_sektor_last = MakeHiddenRow("sektor_last");
        pageAdvanced_sektor_last.Find("Total").Show();
        // The total stands for no single region, so there is nothing for a tap to centre on.
        pageAdvanced_sektor_last.SetInteractable(false);
    }
    // Places count from 0: four sectors take 0 to 3, the total takes 4, and the list then ends
    // after five rows instead of the four set by ShowSectorRows.
    const int place = static_cast<int>(sectors.size());
    ShowRow(pageAdvanced_sektor_last, TotalOfSectors(sectors));
    Rows().MoveTo(pageAdvanced_sektor_last, place);
    Rows().EndAfter(place + 1);
}

void ArrangeRows()
{
    // SortSectors gives indexes in display order: 2, 0, 1 puts row 2 at the top, then row 0, then
    // row 1. The total row is not among them and keeps its place at the bottom.
    int place = 0;
    for (const int index : SortSectors(sectors, pageAdvancedSortType))
        Rows().MoveTo(pageAdvanced_sektors.at(index), place++);
    Rows().ScrollToTop();

    // The previously sorted column is not remembered, so all marks are cleared before the current
    // one is set.
    for (const scene::Object mark : pageAdvanced_sortbuttons_text)
        mark.SetText("");
    const scene::Object mark = pageAdvanced_sortbuttons_text.at(static_cast<std::size_t>(pageAdvancedSortType.column));
    mark.SetText(">");
    mark.SetRotation(pageAdvancedSortType.descending ? QUARTER_TURN : -QUARTER_TURN);
}

void HideRows()
{
    // Goes through the node's children instead of the vector, so that the total row is hidden as
    // well.
    for (const scene::Object row : pageAdvanced_Node.Children())
        row.Hide();
    Rows().EndAfter(0);
    sectors.clear();
}

void AdvancedPageSort(int button)
{
    if (!IsTableReady())
        return;
    Sound(soundSelect1);
    // The button's position is used as the SectorColumn value, and ArrangeRows picks the mark by
    // the same number, so buttons, marks and enumerators must keep one order.
    pageAdvancedSortType = pageAdvancedSortType.AfterTapOn(static_cast<SectorColumn>(button));
    ArrangeRows();
}

void AdvancedPageInfo()
{
    if (TogglePopUpText(fmt::format("This advanced panel is useful if you have a large number of sectors.\n\n"
                                    "DIS - {}\nBAT - {}\n3/4 - {}",
                                    ui::Quoted(G_LANG[TEXT_DISCONNECTED]), ui::Quoted(G_LANG[TEXT_TOWER_BATTERIES]),
                                    ui::Quoted(G_LANG[TEXT_LEVELS]))))
        Sound(soundSelect1);
}

void SetAdvancedPageBorder(int idx)
{
    // A second tap on the highlighted column removes the highlight: 3 then 3 gives -1, while 3
    // then 5 gives 5.
    border_idx = idx == border_idx ? -1 : idx;
    pageAdvanced_images_border.SetActive(border_idx != -1);
    // Uses idx because border_idx may just have become -1, which is no valid position for at().
    pageAdvanced_images_border.SetX(pageAdvanced_images.at(idx).Position().x);
}

} // namespace

void WireSectorOverview()
{
    ui::OnClickOpenPage(pageAdvanced_button_back, PAGE_MAIN);
    ui::OnClickEach(pageAdvanced_sortbuttons, AdvancedPageSort);
    ui::OnClick(pageAdvanced_button_info, AdvancedPageInfo);
    ui::OnClick(pageAdvanced_button_battery, AdvancedPageBattery);
    ui::OnClickEach(pageAdvanced_images, SetAdvancedPageBorder);
    ui::OnClick(pageAdvanced_button_refresh, classAdvancedPage::OpenCommandTool);
    classAdvancedPage::InitCommandTool();
}

void triggerGenerateAdvancedPage()
{
    // A request during a running countdown starts it afresh.
    triggerAdvancedPage = BUILD_DELAY_TICKS;
    for (std::size_t column = 0; column < SECTOR_COLUMNS.size(); ++column) {
        // Columns whose plant the player's level does not yet allow are dimmed.
        const bool locked = playerLvl < GetCellTypeRequiredLevel(SECTOR_COLUMNS[column]);
        pageAdvanced_images.at(column).SetColor(locked ? color_black_alpha : colors::WHITE);
    }
    ShowHeading(0);
}

void StepAdvancedPageCountdown()
{
    if (triggerAdvancedPage == 0)
        return;
    // Adds at most two rows per tick and never aims beyond the bought regions: with 7 rows and 8
    // regions it makes one. Twenty ticks allow 40 new rows; ShowSectorRows makes up any shortfall.
    MakeSectorRows(std::min(CountBoughtRegions(), static_cast<int>(pageAdvanced_sektors.size()) + ROWS_MADE_PER_TICK));
    // The counter has to reach 0 before the call, as GenerateAdvancedPage refuses to run while it
    // is positive. If the player has left the page by then, nothing is built until the next
    // request.
    if (--triggerAdvancedPage == 0)
        GenerateAdvancedPage();
}

void GenerateAdvancedPage()
{
    if (!IsTableReady())
        return;
    // Hiding everything first matters when there are fewer sectors than last time, since only the
    // rows still needed are shown again.
    HideRows();
    sectors = SummarizeSectors();
    ShowSectorRows();
    // With a single sector the total would merely repeat its row.
    if (sectors.size() > 1)
        ShowTotalRow();
    ShowHeading(sectors.size());
    // Comes last because it needs both the new figures and a row for each of them.
    ArrangeRows();
}

void EraseAdvancedPage()
{
    HideRows();
    // Without this a countdown still running would fill the table again after it was erased.
    triggerAdvancedPage = 0;
}

void AdvancedPageUpdate()
{
    // The refresh empties the table at once and then takes the same delayed route as a first
    // opening.
    EraseAdvancedPage();
    triggerGenerateAdvancedPage();
    Sound(soundSelect1);
}

void AdvancedPageBattery()
{
    batteryOff = !batteryOff;
    Sound(soundBuy2);
    // One switch serves two pages, so the buttons on both are recoloured whichever was tapped.
    UpdateAdvancedPanelBatteryButton();
    if (batteryOff)
        SendPlayerMessage(G_LANG[TEXT_BATTERIES_OFF], NOTICE_SECONDS, false);
    // An open cell page is rebuilt for the cell last clicked, so that it is drawn with the new
    // setting.
    if (activePage == PAGE_CELL)
        BuildCellPage(clicked_pos_x, clicked_pos_y);
}

} // namespace buttonScript

void theGame::UpdateAdvancedPanelBatteryButton()
{
    for (const scene::Object button : {pageAdvanced_button_battery, pageCell_button_battery})
        button.SetColor(batteryOff ? color_red_great : color_blue_great);
}
