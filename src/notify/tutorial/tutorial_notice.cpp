/*
 * Works out which parts of the canvas the tutorial's notice box must leave free, and notices when
 * the farewell has outstayed its moment. The rectangles are gathered afresh on each call from the
 * arrow and the current step's targets. The farewell is recognised by its number:
 * `TutorialFarewellShown` stores the value of `noticesSent`, and the two other functions compare
 * against it, so a later notice ends the match by itself.
 */
#include "notify/tutorial/tutorial_notice.h"

#include "game/edit/edit_page_objects.h"
#include "game/effects/board_overlays.h"
#include "grid/place.h"
#include "notify/tutorial/tutorial.h"
#include "notify/tutorial/tutorial_arrow.h"
#include "notify/tutorial/tutorial_targets.h"
#include "pages/drawers/drawers.h"
#include "pages/palette/palette_objects.h"
#include "pages/top_panel/controller_objects.h"
#include "pages/top_panel/panel_slide.h"
#include "platform/scene/scene.h"
#include "ui/messages/notice.h"
#include "ui/navigation/pages.h"
#include "ui/objects/screen_objects.h"
#include "ui/objects/top_panel_frame_objects.h"

#include <initializer_list>

namespace theGame {
namespace {

/// The notice that said the last words, counted by `noticesSent`; 0 while there is none.
unsigned farewellNotice = 0;

class KeepClear {
public:
    void Add(scene::Object object)
    {
        // Null and hidden objects are skipped, so a step can list controls of several pages and
        // get those on screen.
        if (object && object.ActiveInHierarchy())
            rects_.push_back(scene::CanvasBounds(object));
    }

    void Add(std::initializer_list<scene::Object> objects)
    {
        for (const scene::Object object : objects)
            Add(object);
    }

    // A cell is added without a test for visibility; `AddTutorialRow` checks for a board page
    // first.
    void AddCell(Place place) { rects_.push_back(CellOnCanvas(place)); }

    /// The generator, the wire between and the capacitor: the row that the player builds on.
    void AddTutorialRow()
    {
        if (IsBoardPage(activePage))
            for (const Place place : {TUTORIAL_GENERATOR_PLACE, TUTORIAL_WIRE_PLACE, TUTORIAL_CAPACITOR_PLACE})
                AddCell(place);
    }

    // The wire's entry stands apart from the list, so it is added beside the panel.
    void AddPalette() { Add({varlist::pageAdd_panel, varlist::pageAdd_add[PALETTE_WIRE]}); }

    // Empties the collector, hence callable on an expiring one alone: the caller has to write
    // `std::move(keep)`.
    std::vector<scene::Rect> Rects() && { return std::move(rects_); }

private:
    std::vector<scene::Rect> rects_;
};

void AddStepTargets(KeepClear& keep)
{
    using namespace varlist;
    switch (tutorial_status) {
    case TUTORIAL_OPEN_PALETTE:
    case TUTORIAL_REOPEN_PALETTE:
        return keep.Add(pageAdd_openbutton);
    case TUTORIAL_CHOOSE_GENERATOR:
    case TUTORIAL_CHOOSE_WIRE:
        return keep.AddPalette();
    case TUTORIAL_OPEN_DESCRIPTION:
    case TUTORIAL_CLOSE_DESCRIPTION:
        return keep.Add(pageBuild_panel);
    case TUTORIAL_PLACE_GENERATOR:
    case TUTORIAL_BUY_GENERATOR:
    case TUTORIAL_BUY_WIRE:
        keep.AddTutorialRow();
        return keep.Add(pageBuild_finishbuybutton);
    case TUTORIAL_BUY_CAPACITOR:
        keep.AddPalette();
        keep.AddTutorialRow();
        return keep.Add({pageAdd_openbutton, pageBuild_finishbuybutton});
    case TUTORIAL_CRANK:
    case TUTORIAL_WATCH_CHARGING:
    case TUTORIAL_SELL_ENERGY:
        return keep.AddTutorialRow();
    case TUTORIAL_OPEN_TOP_PANEL:
    case TUTORIAL_CLOSE_TOP_PANEL:
    case TUTORIAL_FIRST_REMARK:
        return keep.Add({upPanel_down, textDay});
    case TUTORIAL_SECOND_REMARK:
    case TUTORIAL_THIRD_REMARK:
        return keep.Add(upPanel_button_notify);
    // Left for `TUTORIAL_CONNECT_GRID` and for the farewell after completion, which both concern
    // the controller.
    default:
        return keep.Add({controllerCountdown, controllerLoad, controllerOff, controllerMax});
    }
}

} // namespace

std::vector<scene::Rect> TutorialNoticeKeepClear()
{
    KeepClear keep;
    // Once the tutorial is over, just the farewell keeps an area free. If it was notice 12 and
    // `noticesSent` is now 13, the list is empty.
    if (tutorial_status == tutorial_completed && farewellNotice != noticesSent)
        return {};
    keep.Add(varlist::tutorialArrow);
    AddStepTargets(keep);
    return std::move(keep).Rects();
}

void TutorialFarewellShown()
{
    // Must run after the farewell has been counted and before another notice is, or the wrong
    // number is stored.
    farewellNotice = noticesSent;
}

bool TutorialNoticeOutlived()
{
    if (farewellNotice == 0 || farewellNotice != noticesSent)
        return false;
    const bool movedOn = activePage != PAGE_MAIN || buttonScript::IsAnyDrawerOpen() || IsMainInfoInView();
    // Forgetting the number makes the answer true once per farewell, and ends its claim to free
    // space as well.
    if (movedOn)
        farewellNotice = 0;
    return movedOn;
}

} // namespace theGame
