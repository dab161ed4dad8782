/*
 * Connects the scene handles of the overview page and its command tool to objects found by path.
 * BindSectorOverview takes the page root first, then what lies below its Panel, and passes the
 * COMMAND branch on to BindCommandTool. The path strings are the only link to the scene, so an
 * object renamed there must be renamed here too.
 */
#include "help/sectors/sector_overview_objects.h"

#include "ui/objects/binder.h"

namespace varlist {
namespace {

// Paths are relative to the binder passed in, so if the tool moves in the scene, only the caller's
// Below("COMMAND") changes.
void BindCommandTool(const ui::Binder& at)
{
    pageAdvanced_COMMAND = at.Off();
    pageAdvanced_COMMAND_Dropdown = at("Dropdown");
    pageAdvanced_COMMAND_FinishCommandButton = at("FinishCommandButton");
    pageAdvanced_COMMAND_button_return = at("button_return");
    pageAdvanced_COMMAND_BuildingScroll = at.Off("BuildingScroll");
    pageAdvanced_COMMAND_BuildingScroll_Text = at("BuildingScroll/Text");
    pageAdvanced_COMMAND_BuildingScroll_ScrollViewContent = at("BuildingScroll/ScrollView/Content");
    pageAdvanced_COMMAND_BuildingScroll_ScrollViewContent_elementTemplate =
        at("BuildingScroll/ScrollView/Content/elementTemplate");
    pageAdvanced_COMMAND_BuildingScroll_button_return = at("BuildingScroll/button_return");
}

} // namespace

void BindSectorOverview()
{
    pageAdvanced = ui::Binder("/Canvas/pageAdvanced").Off();

    const ui::Binder at("/Canvas/pageAdvanced/Panel");
    pageAdvanced_button_back = at("button_back");
    pageAdvanced_button_refresh = at("button_refresh");
    pageAdvanced_button_battery = at("button_battery");
    pageAdvanced_button_info = at("button_info");
    pageAdvanced_title = at("Title");
    pageAdvanced_text = at("Text");
    // The # stands for a running number that starts at 1 here, so element 0 is button_sort1 and
    // element 3 is button_sort4.
    at.Each(pageAdvanced_sortbuttons, "Background/button_sort#", 1);
    at.Each(pageAdvanced_sortbuttons_text, "Background/button_sort#/Text", 1);
    pageAdvanced_Node = at("Background/Node/Node");
    pageAdvanced_sektor0 = at("Background/Node/Node/sektor0");
    at.Each(pageAdvanced_images, "Background/Images/i#");
    pageAdvanced_images_border = at.Off("Background/Images/Border");
    BindCommandTool(at.Below("COMMAND"));
}

} // namespace varlist
