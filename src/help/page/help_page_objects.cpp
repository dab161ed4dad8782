/*
 * Looks up the scene objects of the help page by path and stores them in the handles of varlist.
 * BindHelpPage starts at /Canvas/pageHelp and gives each view's function a binder for its own
 * branch, so the paths inside are relative to that branch. Off finds an object and hides it as
 * well, which sets the page's starting state. This has to run before other code uses the handles,
 * and a path must change together with the scene.
 */
#include "help/page/help_page_objects.h"

#include "ui/objects/binder.h"

namespace varlist {
namespace {

// The binder stands at "Panel", so "button_back" means /Canvas/pageHelp/Panel/button_back.
void BindFrame(const ui::Binder& at)
{
    pageHelp_button_back = at("button_back");
    pageHelp_button_stats = at("button_stats");
    pageHelp_button_stats_text = at("button_stats/Text");
    pageHelp_button_memory = at("button_memory");
    pageHelp_button_memory_text = at("button_memory/Text");
    pageHelp_button_settings = at("button_settings");
    // Both gears lie below the button, apart from each other, so that each can be turned by
    // itself.
    pageHelp_button_settings_image = at("button_settings/Gear");
    pageHelp_button_settings_image2 = at("button_settings/SmallGear");
    pageHelp_button_quit = at("button_quit");
    pageHelp_button_bugtracker = at("button_bugtracker");
}

void BindSettings(const ui::Binder& panel)
{
    // Without a path, Off takes the object at which the binder itself stands.
    pageHelp_settings = panel.Off();
    pageHelp_settings_button_return = panel("button_return");

    // The return button lies directly on the panel, the other controls one level deeper, hence the
    // second binder.
    const ui::Binder at = panel.Below("Node");
    pageHelp_button_language = at("button_language");
    pageHelp_button_language_text = at("button_language/Text");
    pageHelp_button_sound = at("button_sound");
    pageHelp_button_sound_image = at("button_sound/Image");
    pageHelp_button_navigationbar = at("button_navigationbar");
    pageHelp_button_crosshair = at("button_crosshair");
    // The # in the path stands for the number of the element, so the array's length sets how many
    // buttons the scene must have.
    at.Each(pageHelp_button_quickaccess, "button_quickaccess#");
    at.Each(pageHelp_button_moveautoconnect, "button_moveautoconnect#");
    pageHelp_button_moveautoconnectinfo = at("button_moveautoconnectinfo");
    pageHelp_sunlight_text = at("sunlightSlider/Text");
    pageHelp_sunlight_slider = at("sunlightSlider/Slider");
    pageHelp_volume_slider = at("soundSlider");
}

void BindTopics(const ui::Binder& at)
{
    // Bound without Off, unlike the settings, the statistics and the save slots: the topics are
    // the view that the page starts with.
    pageHelp_NodeHelp = at();
    pageHelp_NodeHelp_content_buttons = at("Node/Content_buttons");
    at.Each(pageHelp_NodeHelp_content_buttons_button, "Node/Content_buttons/button_#");
    at.Each(pageHelp_NodeHelp_content_buttons_button_text, "Node/Content_buttons/button_#/Text");
    // Content, panel and rate button start hidden while the button list stays, the same state that
    // SelectHelpContentButton leaves when it closes a topic.
    pageHelp_NodeHelp_content = at.Off("Content");
    pageHelp_NodeHelp_content_text = at("Content/Text");
    pageHelp_NodeHelp_content_panel = at.Off("Panel");
    pageHelp_NodeHelp_content_panel_title = at("Panel/Title");
    pageHelp_NodeHelp_content_panel_button_back = at("Panel/button_back");
    pageHelp_ratebutton = at.Off("button_rate");
    pageHelp_ratebutton_text = at("button_rate/Text");
}

void BindStatistics(const ui::Binder& at)
{
    pageHelp_NodeStats = at.Off();
    pageHelp_NodeStats_TextEmpty = at("TextEmpty");
    pageHelp_NodeStats_content = at("Content");
    pageHelp_NodeStats_content_d0 = at("Content/d0");
    pageHelp_NodeStats_content_text1 = at("Content/Text1");
    pageHelp_NodeStats_content_text2 = at("Content/Text2");
    pageHelp_NodeStats_content_text3 = at("Content/Text3");
    // Lies outside "Content", so hiding pageHelp_NodeStats_content leaves this text as it is.
    pageHelp_NodeStats_content_textstats = at("NodeTextStats/Node/TextStats");
}

void BindSaveSlots(const ui::Binder& at)
{
    pageHelp_NodeMemory = at.Off();
    pageHelp_memory_button_info = at("button_info");
    pageHelp_memory_button_export = at("button_export");
    // The four patterns number the same slot rows, so one index reaches the row, its texts and its
    // delete button.
    at.Each(pageHelp_NodeMemory_slot, "Node/Node/slot#");
    at.Each(pageHelp_NodeMemory_slot_cash, "Node/Node/slot#/Cash");
    at.Each(pageHelp_NodeMemory_slot_text, "Node/Node/slot#/Text");
    at.Each(pageHelp_NodeMemory_slot_button_delete, "Node/Node/slot#/button_delete");
}

// The info, delete and export buttons get no handle here; InitHelpPageExportWindow finds them
// through the window by name.
void BindExportWindow(const ui::Binder& at)
{
    pageHelp_NodeMemory_ExportWindow = at.Off();
    pageHelp_NodeMemory_ExportWindow_button_do = at("button_do");
    pageHelp_NodeMemory_ExportWindow_button_codeinfo = at("button_codeinfo");
    pageHelp_NodeMemory_ExportWindow_InputCode = at("InputCode");
    pageHelp_NodeMemory_ExportWindow_button_export_Text = at("button_export/Text");
    pageHelp_NodeMemory_ExportWindow_CodesListDropdown = at("CodesListDropdown");
}

} // namespace

void BindHelpPage()
{
    const ui::Binder at("/Canvas/pageHelp");
    pageHelp = at.Off();
    CommandLine = at("CommandLine");
    // The same object under a second name, copied from the handle, so it must follow the line
    // above; before it, the copy would be empty.
    CommandLine_InputField = CommandLine;
    CommandLine_caret = at("CommandLine/Caret2");

    BindFrame(at.Below("Panel"));
    BindSettings(at.Below("Panel/Settings"));
    BindTopics(at.Below("Panel/NodeHelp"));
    BindStatistics(at.Below("Panel/NodeStats"));
    BindSaveSlots(at.Below("Panel/NodeMemory"));
    // The window lies below NodeMemory in the scene but has its own binder and its own hidden
    // state.
    BindExportWindow(at.Below("Panel/NodeMemory/ExportWindow"));
}

} // namespace varlist
