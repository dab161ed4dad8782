#include "help/page/statistics.h"

#include "base/utf8.h"
#include "grid/constants.h"
#include "grid/progress/day.h"
#include "help/console/dev_switches.h"
#include "help/page/back_arrow.h"
#include "help/page/help_page_objects.h"
#include "help/page/lifetime_figures.h"
#include "help/page/settings.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "platform/input.h"
#include "platform/scene/widgets.h"
#include "ui/lang/tables.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

#include <algorithm>
#include <optional>
#include <string>

namespace buttonScript {
namespace {

using namespace theGame;
using namespace varlist;

constexpr int LOAD_SINGLE_STATS_DAY_LIMIT_DEFAULT = 12;
constexpr int TRIGGER_LOAD_SINGLE_STATS_DAY_DEFAULT = 5;
/// Below this scroll position the list counts as read to its end.
constexpr float LIST_END = 0.005f;

// Rows stand 6 units apart from 21 units above the middle of the list, whose first height holds nine of them. From
// the tenth the list grows by a row about its middle, so that its top rises by half a row, and each new row is
// placed that much higher to keep the pitch.
constexpr float FIRST_ROW_Y = 21;
constexpr float ROW_PITCH = 6;
constexpr int ROWS_IN_FIRST_HEIGHT = 9;
/// How far the list moves back up for each row of a batch that the player scrolled to, so that its top holds still.
constexpr float BATCH_ROW_SHIFT = 3;

/// The next day to try for the list; absent until the statistics are first opened.
std::optional<int> pageHelp_stats_loaded;
int listedRows = 0;
ListedSupply listedSupply;
/// Where the list stood as the last row of a scrolled-to batch came; absent before the first such batch.
std::optional<float> batchContentY;
/// Rows still allowed in the current batch.
int loadSingleStatsDayLimit = LOAD_SINGLE_STATS_DAY_LIMIT_DEFAULT;
/// Ticks until the next row; 0 while no batch runs.
int triggerLoadSingleStatsDay = 0;

scene::Object PlaceDayRow(const std::string& name)
{
    const scene::Object list = pageHelp_NodeStats_content;
    const int k = ++listedRows;
    const int added = std::max(0, k - ROWS_IN_FIRST_HEIGHT);
    if (added > 0) {
        list.SetY(list.Position().y - ROW_PITCH);
        list.SetHeight(list.SizeDelta().y + ROW_PITCH);
    }
    const scene::Object row = pageHelp_NodeStats_content_d0.Clone(list);
    row.SetName(name);
    row.SetPosition({0, FIRST_ROW_Y - ROW_PITCH * static_cast<float>(k) + ROW_PITCH / 2 * static_cast<float>(added)});
    return row;
}

void AddDayRow(int day, std::uint64_t supply)
{
    const scene::Object row = PlaceDayRow("d" + std::to_string(day));
    const auto percent = static_cast<float>(static_cast<double>(supply) * 100 / PREMIUM_SUPPLY_MAX);
    const std::string number = std::to_string(day);

    row.Find("Text").SetText(std::to_string(PrefsCache::GetInt(DayHistoryKey(svp_d_lvl, day))));
    row.Find("Text2").SetText(supply >= PREMIUM_SUPPLY_REQ ? "<color=lime>" + number + "</color>" : number);
    row.Find("bar").SetValue(percent);
    row.Find("bar/Text").SetText(FormatSupplyPercent(supply, 1, VERSION_STABLE ? 2 : 6));

    listedSupply.days = gameDay - day;
    listedSupply.percentSum += percent;
}

/// Adds the next older day with data to the list; false when the batch or the history is used up.
bool LoadSingleStatsDay()
{
    while (pageHelp_stats_loaded && *pageHelp_stats_loaded >= 0 && loadSingleStatsDayLimit > 0) {
        const int day = (*pageHelp_stats_loaded)--;
        if (const std::uint64_t supply = GetDaySupply(day); supply != 0) {
            AddDayRow(day, supply);
            --loadSingleStatsDayLimit;
            if (batchContentY) {
                pageHelp_NodeStats_content.SetAnchoredY(*batchContentY - BATCH_ROW_SHIFT);
                batchContentY = pageHelp_NodeStats_content.AnchoredPosition().y;
            }
            return true;
        }
    }
    return false;
}

/// Adds a row and schedules the next. The list holds still for as long as rows keep coming.
bool ContinueBatch()
{
    const bool running = LoadSingleStatsDay();
    triggerLoadSingleStatsDay = running ? TRIGGER_LOAD_SINGLE_STATS_DAY_DEFAULT : 0;
    pageHelp_NodeStats.Image().takesTaps = !running;
    pageHelp_NodeStats.ScrollView().inertia = !running;
    pageHelp_NodeStats_TextEmpty.SetActive(listedRows == 0);
    return running;
}

void FillStatistics()
{
    if (!pageHelp_stats_loaded)
        pageHelp_stats_loaded = gameDay - 1;
    ContinueBatch();
    UpdateStatsText();
    pageHelp_NodeStats_TextEmpty.SetText(utf8::Upper(G_LANG[G_LANG_EMPTY]));
    pageHelp_NodeStats_content_text1.SetText(utf8::Upper(G_LANG[G_LANG_LEVEL]));
    pageHelp_NodeStats_content_text2.SetText(G_LANG[G_LANG_DEMAND]);
    pageHelp_NodeStats_content_text3.SetText(G_LANG[G_LANG_DAY]);
}

} // namespace

void SetHelpStatsButton()
{
    ShowTopicsOrStatistics(!pageHelp_state);
}

void ShowTopicsOrStatistics(bool statistics)
{
    CloseHelpSettings();
    SetViewButtonLabel(pageHelp_button_memory_text, "MEMORY");
    pageHelp_NodeMemory.Hide();

    pageHelp_state = statistics;
    pageHelp_NodeHelp.SetActive(!statistics);
    pageHelp_NodeStats.SetActive(statistics);
    if (statistics) {
        StartBackArrow(pageHelp_button_stats_text);
        FillStatistics();
    } else {
        SetViewButtonLabel(pageHelp_button_stats_text, "STATS");
    }
    Sound(statistics ? soundSelect1 : soundSelect2);
}

void UpdateStatsText()
{
    const bool loading = triggerLoadSingleStatsDay > 0;
    pageHelp_NodeStats_content_textstats.SetText(
        DescribeLifetime(loading ? std::nullopt : std::optional(listedSupply)));
}

void StepStatsBatch()
{
    if (activePage != PAGE_HELP || triggerLoadSingleStatsDay == 0)
        return;
    if (--triggerLoadSingleStatsDay == 0 && !ContinueBatch())
        UpdateStatsText();
}

void StartStatsBatchAtListEnd()
{
    if (activePage != PAGE_HELP || loadSingleStatsDayLimit != 0 || input::Held())
        return;
    if (pageHelp_NodeStats.ScrollView().NormalizedPosition().y >= LIST_END)
        return;
    loadSingleStatsDayLimit = LOAD_SINGLE_STATS_DAY_LIMIT_DEFAULT;
    batchContentY = pageHelp_NodeStats_content.AnchoredPosition().y;
    if (!ContinueBatch())
        UpdateStatsText();
}

} // namespace buttonScript
