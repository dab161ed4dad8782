/*
 * Moves the top panel between its two resting heights, one step for each call of
 * StepMainInfoSlide. The trigger variables choose the movement and go back to idle on arrival.
 * Sliding works on local heights, while the resting places are given as anchored heights;
 * SavePageMainInfoPos links the two by deriving both local limits from where the panel stands.
 */
#include "pages/top_panel/panel_slide.h"

#include "base/numeric.h"
#include "game/input/board_press.h"
#include "pages/top_panel/main_info.h"
#include "pages/top_panel/main_info_objects.h"
#include "ui/input/top_panel_drag.h"
#include "ui/navigation/slides.h"
#include "ui/objects/top_panel_frame_objects.h"
#include "ui/sound.h"

#include <algorithm>

using namespace varlist;
using namespace buttonScript;

namespace theGame {
namespace {

// 359 - (-470) = 829, which takes twelve ticks at SLIDE_STEP: eleven cover 825 and the last one
// the remaining 4.
constexpr float TRAVEL = PAGEMAININFO_POSY_ANCHOREDPOSITION_MAX - PAGEMAININFO_POSY_ANCHOREDPOSITION_MIN;
constexpr float SLIDE_STEP = 75;
constexpr float PARKING_HEIGHT = 111;
constexpr float SETTLE_STEP = 10;

// The modes of SavePageMainInfoPos.
constexpr int PANEL_UP = 0;
constexpr int PANEL_DOWN = 1;

/// A step of the slide, which never leaves the panel's travel.
void SlideTowards(float y)
{
    upPanel.SetY(base::Clamp(base::StepTowards(upPanel.Position().y, y, SLIDE_STEP), pagemaininfo_posy_min,
                             pagemaininfo_posy_max));
}

void SlideDown()
{
    // A maximum of 0 means that no range is stored yet, so the present height is taken as the
    // upper one.
    if (pagemaininfo_posy_max == 0)
        SavePageMainInfoPos(PANEL_UP);
    SlideTowards(pagemaininfo_posy_min);
    if (upPanel.Position().y > pagemaininfo_posy_min)
        return;
    AdjustPageMainInfoPos(false, PAGEMAININFO_POSY_ANCHOREDPOSITION_MIN);
    triggermoveMainInfoPage = SLIDE_IDLE;
}

void SlideUp()
{
    SlideTowards(pagemaininfo_posy_max);
    if (upPanel.Position().y < pagemaininfo_posy_max)
        return;
    AdjustPageMainInfoPos(false, PAGEMAININFO_POSY_ANCHOREDPOSITION_MAX);
    triggermoveMainInfoPage = SLIDE_IDLE;
    upPanel_up.Hide();
}

void Settle()
{
    // From PARKING_HEIGHT above the upper limit, twelve ticks bring the panel down and the
    // thirteenth goes idle.
    const float y = upPanel.Position().y;
    if (y > pagemaininfo_posy_max)
        upPanel.SetY(base::StepTowards(y, pagemaininfo_posy_max, SETTLE_STEP));
    else
        triggermoveMainInfoPageExtended = SLIDE_IDLE;
}

} // namespace

bool IsMainInfoInView()
{
    return moveMainInfoPageState == 1 || upPanelIsDragging;
}

void SavePageMainInfoPos(int mode)
{
    if (mode != PANEL_UP && mode != PANEL_DOWN)
        return;
    // Standing down at local height -400 gives a maximum of 429 and a minimum of -400; standing up
    // at 429 gives the same pair.
    pagemaininfo_posy_max = upPanel.Position().y + (mode == PANEL_DOWN ? TRAVEL : 0);
    pagemaininfo_posy_min = pagemaininfo_posy_max - TRAVEL;
}

void AdjustPageMainInfoPos(bool forcesave, float pos)
{
    if (upPanel.AnchoredPosition().y != pos) {
        upPanel.SetAnchoredPosition({0, pos});
        SavePageMainInfoPos(pos == PAGEMAININFO_POSY_ANCHOREDPOSITION_MAX ? PANEL_UP : PANEL_DOWN);
    } else if (forcesave) {
        // The height is stored as the upper one whatever pos is, so forcesave belongs with the
        // upper height.
        SavePageMainInfoPos(PANEL_UP);
    }
}

void SetPageMainInfoBarAbove()
{
    // The range must be stored before the panel is raised, or the parking height would become the
    // upper limit.
    AdjustPageMainInfoPos(true, PAGEMAININFO_POSY_ANCHOREDPOSITION_MAX);
    upPanel.SetY(upPanel.Position().y + PARKING_HEIGHT);
}

void StepMainInfoSlide()
{
    if (triggermoveMainInfoPage == SLIDE_IN)
        SlideDown();
    else if (triggermoveMainInfoPage == SLIDE_OUT)
        SlideUp();
    if (triggermoveMainInfoPageExtended == SLIDE_IN)
        Settle();
}

} // namespace theGame

void buttonScript::ExpandMainInfo()
{
    using namespace theGame;
    if (upPanelMinimalMoveMoved || waitsToDeClick)
        return;

    triggerignoreframe = true;
    if (moveMainInfoPageState == 0) {
        Sound(soundSelect1);
        BuildUpPanel();
        OpenTopPanel();
    }
    DeClick();
}
