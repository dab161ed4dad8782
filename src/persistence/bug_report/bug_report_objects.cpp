/*
 * Connects the bug-report page to the scene: one function looks its objects up by path and stores
 * them in the shared handles, the other attaches the button actions. Binding has to come first,
 * because wiring reads those handles.
 */
#include "persistence/bug_report/bug_report_objects.h"

#include "persistence/bug_report/bug_report.h"
#include "persistence/bug_report/screenshot.h"
#include "ui/input/wiring.h"
#include "ui/navigation/pages.h"
#include "ui/objects/binder.h"

void varlist::BindBugTrackerPage()
{
    const ui::Binder page("/Canvas/pageBugTracker");
    // The paths below are relative to the panel, so "Node/Text" stands for
    // "/Canvas/pageBugTracker/Panel/Node/Text".
    const ui::Binder at = page.Below("Panel");
    pageBugTracker = page.Off();
    pageBugTracker_button_back = at("button_back");
    pageBugTracker_button_send = at("button_send");
    pageBugTracker_Text = at("Node/Text");
    pageBugTracker_InputField = at("Node/InputField");
    pageBugTracker_image = at("Node/Image");
    pageBugTracker_image_text = at("Node/Image/Text");
    pageBugTracker_image_button_add = at("Node/Image/button_add");
    pageBugTracker_image_button_delete = at.Off("Node/Image/button_delete");
    pageBugTracker_scrolltop_empty = at("Node/ScrollTop/Empty");
    pageBugTracker_scrolltop_Node = at("Node/ScrollTop/Node");
    // The pattern that the history list clones for each report; it is not an entry itself.
    pageBugTracker_scrolltop_Node_element0 = at.Off("Node/ScrollTop/Node/elementTemplate");
}

void buttonScript::WireBugTrackerPage()
{
    ui::OnClickOpenPage(varlist::pageBugTracker_button_back, theGame::PAGE_HELP);
    ui::OnClick(varlist::pageBugTracker_button_send, SendBugTracker);
    ui::OnClick(varlist::pageBugTracker_image_button_add, ScreenshotInit);
    ui::OnClick(varlist::pageBugTracker_image_button_delete, ScreenshotDelete);
}
