/*
 * Moves the pages on and off the screen and fades the dimmer behind them, a little on each tick.
 * The start functions only set a trigger; the step functions act on it and set it back to idle
 * once the end is reached. A table ties a page number to its object, trigger and track, so the
 * same stepping code serves both directions of travel.
 */
#include "ui/navigation/slides.h"

#include "atlas/atlas_objects.h"
#include "game/input/board_press.h"
#include "grid/report/level_up_page.h"
#include "grid/report/report_page.h"
#include "help/page/help_page_objects.h"
#include "help/sectors/sector_overview_objects.h"
#include "minigames/mine/mine_objects.h"
#include "minigames/tapping/tapping_objects.h"
#include "notify/levelup/levelup_help_objects.h"
#include "notify/levelup/report_carousel.h"
#include "pages/cell/bar_animation.h"
#include "pages/cell/cell_page_objects.h"
#include "pages/palette/palette_objects.h"
#include "persistence/bug_report/bug_report_objects.h"
#include "platform/scene/widgets.h"
#include "ui/navigation/pages.h"
#include "ui/objects/screen_objects.h"

#include <algorithm>
#include <utility>

using namespace buttonScript;
using namespace varlist;

namespace theGame {
namespace {

/// The line along which a page travels. Neither end is 0, because each step is a share of the position.
struct Track {
    // Points to the coordinate that changes, so one routine can move pages vertically or
    // horizontally.
    float Vec2::*axis;
    float shown;
    float hidden;
};

constexpr Track FROM_BELOW{&Vec2::y, -50, -1500};
constexpr Track FROM_RIGHT{&Vec2::x, 10, 1000};
// Sliding in keeps 80% of the position per step: -1500, -1200, -960 and so on, until it is clamped
// at -50. Sliding out adds 20% per step.
constexpr float SLIDE_SHARE = 0.2f;

constexpr float DIMMER_STEP = 0.05f;
constexpr float BACKGROUND_PAGE_MAX_ALPHA = 0.7f;

struct SlidingPage {
    int page;
    // Points to the global handle instead of copying it, because this table is a compile-time
    // constant and the handles are only filled in at binding.
    const scene::Object* root;
    int* trigger;
    Track track;
};

constexpr std::array SLIDING_PAGES{
    SlidingPage{PAGE_ADD, &pageAdd, &triggermoveAddPage, FROM_BELOW},
    SlidingPage{PAGE_CELL, &pageCell, &triggermoveCellPage, FROM_BELOW},
    SlidingPage{PAGE_MINE, &pageMine, &triggermoveMinePage, FROM_BELOW},
    SlidingPage{PAGE_REPORT, &pageReport, &triggermoveReportPage, FROM_RIGHT},
    SlidingPage{PAGE_REPORTLVLUP, &pageReportLvlUp, &triggermoveReportLvlUpPage, FROM_RIGHT},
    SlidingPage{PAGE_HELP, &pageHelp, &triggermoveHelpPage, FROM_RIGHT},
    SlidingPage{PAGE_MINIGAME, &pageMiniGame, &triggermoveMiniGamePage, FROM_RIGHT},
    SlidingPage{PAGE_ADVANCED, &pageAdvanced, &triggermoveAdvancedPage, FROM_RIGHT},
    SlidingPage{PAGE_WORLDMAP, &pageWorldMap, &triggermoveRefPage, FROM_RIGHT},
    SlidingPage{PAGE_HELPLVLUP, &pageHelpLvlup, &triggermoveHelpLvlupPage, FROM_RIGHT},
    SlidingPage{PAGE_BUGTRACKER, &pageBugTracker, &triggermoveBugTrackerPage, FROM_RIGHT},
};

void FinishSlideIn(const SlidingPage& page)
{
    if (page.page == PAGE_HELPLVLUP)
        helplvlupScript::SetScrollView(true);
}

void FinishSlideOut(const SlidingPage& page)
{
    page.root->Hide();
    // The request is cleared as it is read, so only the first page to finish sliding out serves
    // it.
    if (triggerSetPage != NO_PAGE)
        InitAnimateCellPageBars(std::exchange(triggerSetPage, NO_PAGE), clicked_pos_x, clicked_pos_y);
}

/// One step of a slide. The page is transparent for the outer two thirds of its way.
void MoveGUIWindow(const SlidingPage& page)
{
    const Track& track = page.track;
    const bool slidingIn = *page.trigger == SLIDE_IN;
    Vec2 position = page.root->Position();
    float& place = position.*track.axis;
    // Runs from 0 (hidden) to 1 (shown) on either track. It reads the position by reference, so
    // the call after the move sees the new value.
    const auto progress = [&] { return (place - track.hidden) / (track.shown - track.hidden); };

    if (slidingIn ? progress() >= 1 : progress() <= 0) {
        *page.trigger = SLIDE_IDLE;
        slidingIn ? FinishSlideIn(page) : FinishSlideOut(page);
        return;
    }
    place += place * (slidingIn ? -SLIDE_SHARE : SLIDE_SHARE);
    // Lands exactly on the end, so that the next step finds a progress of exactly 0 or 1 and
    // stops. The bounds are sorted because the shown end is the larger one on one track and the
    // smaller one on the other.
    place = std::clamp(place, std::min(track.shown, track.hidden), std::max(track.shown, track.hidden));
    page.root->SetPosition(position);
    page.root->Group().alpha = std::clamp(3 * progress() - 2, 0.0f, 1.0f);
}

} // namespace

void StartPageSlide(int page, int direction)
{
    const auto sliding = std::ranges::find(SLIDING_PAGES, page, &SlidingPage::page);
    // The main, build, delete and move pages have no entry and end here.
    if (sliding == SLIDING_PAGES.end())
        return;
    // A page on its way out takes taps until it is gone, as it does on its way in.
    *sliding->trigger = direction;
    // A finished slide out has hidden the object, so it must be shown again before it moves.
    if (direction == SLIDE_IN)
        sliding->root->Show();
}

void StepPageSlides()
{
    for (const SlidingPage& page : SLIDING_PAGES) {
        if (*page.trigger != SLIDE_IDLE)
            MoveGUIWindow(page);
    }
}

void DimBoard(bool dim)
{
    background_page_show_trigger = dim ? SLIDE_IN : SLIDE_OUT;
    // Taps reach the board as soon as the fade out starts, whereas the dimmer takes them only once
    // it is fully dark.
    if (!dim)
        background_page.Image().takesTaps = false;
}

void StepDimmer()
{
    if (background_page_show_trigger == SLIDE_IDLE)
        return;
    const bool dimming = background_page_show_trigger == SLIDE_IN;
    const float alpha = std::clamp(background_page_image.GetColor().a + (dimming ? DIMMER_STEP : -DIMMER_STEP), 0.0f,
                                   BACKGROUND_PAGE_MAX_ALPHA);
    background_page_image.SetColorAlpha(alpha);
    // Exact comparison works because the clamp returns the bound itself. A full fade takes about
    // 14 steps of 0.05.
    if (alpha == (dimming ? BACKGROUND_PAGE_MAX_ALPHA : 0)) {
        background_page_show_trigger = SLIDE_IDLE;
        background_page.Image().takesTaps = dimming;
    }
}

} // namespace theGame
