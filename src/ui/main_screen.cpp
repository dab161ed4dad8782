/*
 * Switches the controls over the board, moves the camera and runs the highlight circle.
 * `ShowNodeCircle` only starts a countdown; `StepNodeCircle` has to be called each tick to fade
 * the circle and hide it at the end. Both centring functions end up in `CenterAtPos`, which keeps
 * the hovered place, the region and the crosshair in step with the camera.
 */
#include "ui/main_screen.h"

#include "game/edit/hover.h"
#include "game/input/board_press.h"
#include "game/input/camera.h"
#include "grid/catchup/catch_up.h"
#include "grid/regions.h"
#include "help/page/settings.h"
#include "notify/tutorial/tutorial.h"
#include "pages/palette/palette_objects.h"
#include "pages/top_panel/controller_objects.h"
#include "platform/scene/camera.h"
#include "platform/scene/widgets.h"
#include "ui/navigation/pages.h"
#include "ui/objects/screen_objects.h"
#include "ui/objects/top_panel_frame_objects.h"
#include "ui/sound.h"

using namespace theGame;
using namespace varlist;

namespace {

constexpr float STANDARD_ZOOM = 5;

// The countdown starts above the fade length, so the alpha stays at 1 or more for the first ten
// steps (59/50 down to 50/50) and then falls from 49/50 to 0.
constexpr int CIRCLE_TICKS = 60;
constexpr float CIRCLE_FADE_TICKS = 50;
int triggerNodeCircle = 0;

} // namespace

void theGame::Crosshair(bool mode)
{
    // Two names meet here: `varlist::crosshair` is the scene object, `theGame::crosshair` a flag
    // that keeps it hidden while set.
    varlist::crosshair.SetActive(mode && !theGame::crosshair && IsBoardPage(activePage));
}

void theGame::EnableSideButtons(bool mode)
{
    sideButtonsEnabled = mode;
    subTextLesser.Text().enabled = mode;
    pageAdd_panel.ScrollView().enabled = mode;
    for (const scene::Object button : {upPanel_button_manager, upPanel_button_notify, upPanel_button_advcapacit,
                                       upPanel_button_games, upPanel_button_rew})
        button.SetActive(mode);
    upPanel_button_report.SetActive(mode && show_report_page);

    // Before the tutorial is completed, even a call with true hides the controller.
    const bool hasController = mode && tutorial_status >= tutorial_completed;
    for (const scene::Object control : {controllerCountdown, controllerLoad, controllerOff, controllerMax})
        control.SetActive(hasController);
    controllerDot.Image().enabled = hasController;
}

void theGame::SetProgressBarActiveFalse()
{
    progressBar.Hide();
    progressBar.Child(0).SetColor(progressBarStandardColor);
    progressBarAdditionalImg.SetScale(1);
    progressBarAdditionalImg.Hide();
}

void theGame::StepNodeCircle()
{
    // Resting at 0 keeps the counter from going negative.
    if (triggerNodeCircle == 0)
        return;
    --triggerNodeCircle;
    nodeCircle.SetColorAlpha(static_cast<float>(triggerNodeCircle) / CIRCLE_FADE_TICKS);
    nodeCircle.SetActive(triggerNodeCircle > 0);
}

void buttonScript::CenterAtPos(int x, int y, bool ortho)
{
    // Region and hover are worked out only when the place changes, so the comparison must come
    // before `lastHoverPos` is overwritten.
    if (x != lastHoverPos.x || y != lastHoverPos.y) {
        SetRegion(x, y);
        if (activePage == PAGE_MAIN)
            HoverCell(x, y);
    }
    lastHoverPos = {x, y};
    scene::camera.position = Vec2{static_cast<float>(x), static_cast<float>(y)};
    if (ortho)
        scene::camera.size = STANDARD_ZOOM;
    AdjustCrosshair();
}

void buttonScript::CenterAtRegion(int idx)
{
    triggerignoreframe = true;
    const Place tower = GetCentralCellFromRegion(idx);
    // Passes false for `ortho`, so the player's zoom is kept.
    CenterAtPos(tower.x, tower.y, false);
    Sound(soundSelect1);
    DeClick();
}

void buttonScript::ShowNodeCircle()
{
    // A call during a fade starts the countdown afresh.
    triggerNodeCircle = CIRCLE_TICKS;
    nodeCircle.SetColor(colors::WHITE);
    nodeCircle.Show();
    touchForce = {};
}
