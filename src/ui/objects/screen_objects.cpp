/*
 * Binds and wires what lies directly on the canvas: texts, marks, the curtain and the loose
 * buttons. The work is split in three because the failure screen has to be usable before anything
 * else is bound. The remaining objects are bound next, and their handlers are attached in a
 * separate, later step that uses the stored handles.
 */
#include "ui/objects/screen_objects.h"

#include "game/edit/confirm_delete.h"
#include "grid/place.h"
#include "persistence/bug_report/screenshot.h"
#include "persistence/failure.h"
#include "persistence/log/debug_text.h"
#include "persistence/save/save_slots.h"
#include "ui/effects/backdrop.h"
#include "ui/effects/indicators.h"
#include "ui/input/wiring.h"
#include "ui/main_screen.h"
#include "ui/navigation/pages.h"
#include "ui/navigation/slides.h"
#include "ui/objects/binder.h"

using namespace buttonScript;
using namespace theGame;

namespace varlist {
namespace {

void BindTexts(const ui::Binder& at)
{
    mainTextAddCash = at.Off("mainTextAddCash");
    subText = at.Off("subText");
    subTextBackground = at.Off("subTextBackground");
    subTextLeft = at("subTextLeft");
    subTextRight = at("subTextRight");
    // The handle is the text inside the mask, not the mask itself.
    leftRollTextMask = at("leftRollTextMask/Text");
    for (const scene::Object label : {subText, subTextRight, leftRollTextMask})
        ui::AttachBackdrop(label);
}

void BindMarks(const ui::Binder& at)
{
    crosshair = at.Off("crosshair");
    // The first entry is the crosshair again, so moving or resizing that entry changes the parent
    // of the second one.
    crosshairRT = {crosshair, crosshair.Child(0)};
    nodeCircle = at.Off("nodeCircle");
    bottomRect = at("bottomRect");
    progressBar = at.Off("progressBar");
    // Kept from the scene so that the fill can get its normal colour back after a change.
    progressBarStandardColor = progressBar.Child(0).GetColor();
    progressBarAdditionalImg = at.Off("progressBarAdditionalImg");
    holdNode = at.Off("holdNode");
    holdNodeScript::Attach(holdNode, at("holdNode/Key"), at("holdNode/Finger"));
    processNode = at.Off("processNode");
    processNodeScript::Attach(processNode);
}

} // namespace

void BindFailureScreen()
{
    const ui::Binder at("/Canvas");
    // Measured once, at binding; nothing here updates it if the canvas changes size later.
    CANVAS_DELTA = {at().Size().x, at().Size().y};

    mainText = at.Off("mainText");
    ui::AttachBackdrop(mainText);
    debugText = at("debugText");
    background = at("background");
    background_text = at("background/Text");
    background_line = at("background/Text/Line");
    background_quit = at.Off("background/Quit");
    background_quit_line = at("background/Quit/Panel/Line");
    background_quit_icon = at("background/Quit/Panel/Icon");
    background_quit_status = at("background/Quit/Panel/Status");
    background_TextAdditional = at("background/TextAdditional");
    autotimescreen = at.Off("background/autotimescreen");
    diskNode = at.Off("diskNode");
    diskNodeScript::Attach(diskNode);

    closeApp = at.Off("background/closeApp");
    // Wired here and not in WireMainScreen, which is skipped after a failure.
    ui::OnClick(closeApp, ForceHardCloseApp);
    button_newgame = at.Off("button_newgame");
    ui::OnClick(button_newgame, ChangeSaveIdxDueToException);
}

void BindMainScreen()
{
    const ui::Binder at("/Canvas");
    BindTexts(at);
    BindMarks(at);
    // Stays switched on. The dimmer's alpha and the tap flag decide whether it is seen and felt,
    // so hiding it here would leave the fade without effect.
    background_page = at("background_page");
    background_page_image = at("background_page/img");
    backgroundsidebuttons = at.Off("backgroundsidebuttons");
    pageAdd_openbutton = at("pageAdd_openbutton");
    sectorBack = at("sectorBack");
    buttonConfirmDelete = at.Off("button_confirmdelete");
    buttonScreenshot = at.Off("button_screenshot");
    // Found by position: child 0 is the picture and child 1, used in WireMainScreen, is the cancel
    // button. Reordering them in the scene would swap their roles.
    buttonScreenshot_Image = buttonScreenshot.Child(0);
    button_bug = at.Off("button_bug");
}

void WireMainScreen()
{
    const scene::Object cancelScreenshot = buttonScreenshot.Child(1);
    ui::OnClickOpenPage(pageAdd_openbutton, PAGE_ADD);
    // The region is looked up at the click, not while wiring. Both coordinates use the same
    // constant.
    ui::OnClick(sectorBack, [] { CenterAtRegion(GetRegion(START_REGION_XY, START_REGION_XY)); });
    ui::OnClick(buttonConfirmDelete, ConfirmDelete);
    ui::OnClick(buttonScreenshot, ScreenshotMake);
    ui::OnClick(cancelScreenshot, ScreenshotCancel);
    ui::OnClick(button_bug, ButtonBug);
    for (const scene::Object button :
         {pageAdd_openbutton, sectorBack, buttonConfirmDelete, buttonScreenshot, cancelScreenshot, button_bug})
        AddPointerDownListener(button);

    ui::OnClick(background_page, OnClickBackground);
    // Must follow the line above. It clears the tap flag at once and starts a fade out, which ends
    // on the first tick if the dimmer is already transparent.
    DimBoard(false); // the listener has just made the dimmer take taps
}

} // namespace varlist
