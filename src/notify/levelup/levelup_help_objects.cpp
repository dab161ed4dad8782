/*
 * Connects the level-up help page's shared scene handles to the objects in the scene, looking each
 * one up by its path. BindHelpLvlupPage is the only entry: it binds the page and its heading, then
 * hands a binder to one helper each for the demonstration, the carousel and the windows. The
 * results go into the inline variables of the header, which the page, carousel and window code
 * read, so it has to run before any of them.
 */
#include "notify/levelup/levelup_help_objects.h"

#include "ui/objects/binder.h"

namespace varlist {
namespace {

void BindDemonstration(const ui::Binder& at)
{
    pageHelpLvlup_Node_TextDummy = at("Node/TextDummy");
    pageHelpLvlup_Node_TextOutcome = at("Node/TextOutcome");
    pageHelpLvlup_Node_TextIndicator1 = at.Off("Node/TextIndicator1");
    pageHelpLvlup_Node_TextIndicator2 = at.Off("Node/TextIndicator2");
    pageHelpLvlup_Node_dailyprod = at("Node/dailyprod");
    pageHelpLvlup_Node_dailyprod_Image = at("Node/dailyprod/Image");
    pageHelpLvlup_Node_dailyprod_text = at("Node/dailyprod/Text");
    pageHelpLvlup_Node_dailyprodblackvarSlider = at("Node/dailyprodblackvar");
    pageHelpLvlup_Node_co2prod = at("Node/co2prod");
    pageHelpLvlup_Node_co2prod_Image = at("Node/co2prod/Image");
    pageHelpLvlup_Node_co2prod_text = at("Node/co2prod/Text");
    pageHelpLvlup_Node_time = at("Node/time");
    pageHelpLvlup_Node_time_text = at("Node/time/Text");
    // Both legend texts hang directly below the panel, although their handles have "Node" in the
    // name.
    pageHelpLvlup_Node_legendaBlueMask_Text = at("legendaBlueMask/legendaBlueText");
    pageHelpLvlup_Node_legendaBlackMask_Text = at("legendaBlackMask/legendaBlackText");
}

void BindCarousel(const ui::Binder& node)
{
    pageHelpLvlup_Node_DayName = node("DayName");
    pageHelpLvlup_button_left = node("button_left");
    pageHelpLvlup_button_leftOutline = node("button_leftOutline");
    pageHelpLvlup_button_right = node("button_right");
    pageHelpLvlup_button_rightright = node("button_rightright");

    // The remaining paths start from this deeper node. Calling the binder without a path binds the
    // node itself, which is the strip that the carousel slides.
    const ui::Binder at = node.Below("ref/Container/Node");
    pageHelpLvlup_Node_ref_Container_Node = at();
    pageHelpLvlup_Node_ref_dailyprod = at("dailyprod");
    pageHelpLvlup_Node_ref_dailyprodvar = at("dailyprodvar");
    pageHelpLvlup_Node_ref_dailyprod_power = at("dailyprod/power");
    pageHelpLvlup_Node_ref_dailyprod_powersum = at("dailyprod/powersum");
    pageHelpLvlup_Node_ref_co2prod = at("co2prod");
    pageHelpLvlup_Node_ref_co2prodvar = at("co2prodvar");
    pageHelpLvlup_Node_ref_co2prod_co2prod = at("co2prod/co2prod");
    pageHelpLvlup_Node_ref_co2prod_co2req = at("co2prod/co2req");
    pageHelpLvlup_Node_ref_time = at("time");
    pageHelpLvlup_Node_ref_time_time = at("time/time");
    // Element order matters in both arrays: DayButton indexes the buttons, and ShowVerdict unpacks
    // the success texts by position.
    at.Each(pageHelpLvlup_Node_ref_button, "button#", 1);
    at.Each(pageHelpLvlup_Node_ref_SuccessText, "SuccessText#", 1);
}

void BindWindows(const ui::Binder& at)
{
    pageHelpLvlup_TimeSetWindow = at.Off("TimeSetWindow");
    pageHelpLvlup_TimeSetWindow_Text = at("TimeSetWindow/Text");
    pageHelpLvlup_TimeSetWindow_button1 = at("TimeSetWindow/button1");
    pageHelpLvlup_TimeSetWindow_TooEarly = at("TimeSetWindow/TooEarly");
    pageHelpLvlup_TimeSetWindow_button_return = at("TimeSetWindow/button_return");
    pageHelpLvlup_FullBarWindow = at.Off("FullBarWindow");
    pageHelpLvlup_FullBarWindow_button_return = at("FullBarWindow/button_return");
}

} // namespace

// Must precede InitHelpLvlupPage, which reads a colour from one of the images bound here.
void BindHelpLvlupPage()
{
    pageHelpLvlup = ui::Binder("/Canvas/pageHelpLvlup").Off();
    const ui::Binder at("/Canvas/pageHelpLvlup/Panel");
    pageHelpLvlup_Title = at("Title");
    pageHelpLvlup_button_back = at("button_back");
    pageHelpLvlup_Node_TextDummy2 = at("Node/TextDummy2");
    BindDemonstration(at);
    BindCarousel(at.Below("Node"));
    BindWindows(at);
}

} // namespace varlist
