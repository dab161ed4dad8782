/*
 * Fills the cell page's bars from empty in equal steps. `BuildCellPage` writes the final values
 * into the bars, `AnimateCellPageBars` reads them back as targets and empties the bars, and
 * `StepCellPageBars` raises them while the shared trigger counts down.
 */
#include "pages/cell/bar_animation.h"

#include "game/input/board_press.h"
#include "pages/cell/cell_page.h"
#include "pages/cell/cell_page_objects.h"
#include "ui/navigation/pages.h"
#include "ui/navigation/slides.h"

#include <algorithm>

using namespace varlist;

namespace theGame {
namespace {

constexpr int FILL_TICKS = 20;
constexpr int CO2_BAR = 2;

std::array<float, PAGE_CELL_BARS> barTargets{};
float co2Target = 0;

} // namespace

void ClearCellPageBars()
{
    for (const scene::Object bar : pageCell_bar)
        bar.SetValue(0);
    pageCell_bar3var.SetValue(0);
}

void InitAnimateCellPageBars(int page_id, int x, int y)
{
    // `BuildCellPage` leaves hidden bars untouched, so old values would otherwise become targets.
    ClearCellPageBars();
    // The page is set before building, because building may send the player back to the main page.
    buttonScript::SetPage(page_id);
    BuildCellPage(x, y);
    AnimateCellPageBars();
}

void AnimateCellPageBars()
{
    animateCellPageBarsTrigger = FILL_TICKS;
    std::ranges::transform(pageCell_bar, barTargets.begin(), &scene::Object::Value);
    co2Target = pageCell_bar3var.Value();
    ClearCellPageBars();
}

void StepCellPageBars()
{
    if (animateCellPageBarsTrigger < 1 || buttonScript::triggermoveCellPage != buttonScript::SLIDE_IDLE)
        return;

    --animateCellPageBarsTrigger;
    // The first tick gives 1/20, so a target of 60 shows 3; the last gives exactly 1.
    const float filled = static_cast<float>(FILL_TICKS - animateCellPageBarsTrigger) / FILL_TICKS;
    for (int i = 0; i < PAGE_CELL_BARS; ++i)
        pageCell_bar[i].SetValue(barTargets[i] * filled);
    // With a CO2 target of 80 and a limit of 50, both stand at 40 halfway; at three quarters this
    // one shows 60, the front one 50.
    pageCell_bar3var.SetValue(co2Target * filled);
    // The two CO2 bars rise as one until the front one stops at the level's limit.
    if (co2Target != 0)
        pageCell_bar[CO2_BAR].SetValue(std::min(co2Target * filled, barTargets[CO2_BAR]));

    if (animateCellPageBarsTrigger == 0 && activePage == PAGE_CELL)
        BuildCellPage(clicked_pos_x, clicked_pos_y);
}

} // namespace theGame
