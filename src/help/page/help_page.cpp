/*
 * Connects the controls of the help page to the functions of its views, refreshes an open view on
 * entry and drives the page's two animations. The handles in varlist must be bound before
 * WireHelpPage runs, because the handlers are attached through them. StepHelpPageAnimations
 * advances gears and arrow together, so they share one rhythm.
 */
#include "help/page/help_page.h"

#include "game/loop/pause_quit.h"
#include "help/page/back_arrow.h"
#include "help/page/export_window.h"
#include "help/page/help_page_objects.h"
#include "help/page/help_topics.h"
#include "help/page/language_choice.h"
#include "help/page/save_slot_panel.h"
#include "help/page/settings.h"
#include "help/page/statistics.h"
#include "notify/notifications.h"
#include "persistence/log/report_switch.h"
#include "platform/scene/widgets.h"
#include "ui/input/control_handlers.h"
#include "ui/input/wiring.h"
#include "ui/navigation/pages.h"

namespace buttonScript {
namespace {

using namespace varlist;

constexpr float GEAR_STEP_DEGREES = 10;
// Positions in the button array: 0 to 7 are topics, and 8 and 9 open pages of their own.
constexpr int ATLAS_BUTTON = 8;
constexpr int LEVEL_UP_BUTTON = 9;

/// The gears still owe the one step back that follows the closing of the settings.
bool gearsWoundUp = false;

void WireFrame()
{
    ui::OnClickOpenPage(pageHelp_button_back, theGame::PAGE_MAIN);
    ui::OnClick(pageHelp_button_stats, SetHelpStatsButton);
    ui::OnClick(pageHelp_button_memory, SelectHelpMemoryButton);
    ui::OnClick(pageHelp_button_settings, SelectHelpSettingsButton);
    ui::OnClick(pageHelp_button_quit, theGame::KeyEscape);
    ui::OnClickOpenPage(pageHelp_button_bugtracker, theGame::PAGE_BUGTRACKER);
    // The new text is dropped here, as both handlers take no argument.
    CommandLine_InputField.InputField().OnChange([](const std::string&) { triggerUp::OnCommandLineChanged(); });
    CommandLine_InputField.InputField().OnSubmit([](const std::string&) { triggerUp::OnCommandLineEndEdit(); });
}

void WireTopics()
{
    const auto& buttons = pageHelp_NodeHelp_content_buttons_button;
    // The credits are the last topic, so first(7 + 1) covers buttons 0 to 7, and the handler takes
    // the button's index as the topic number.
    ui::OnClickEach(std::span(buttons).first(HELP_TOPIC_CREDITS + 1), SelectHelpContentButton);
    ui::OnClickOpenPage(buttons[ATLAS_BUTTON], theGame::PAGE_WORLDMAP);
    ui::OnClickOpenPage(buttons[LEVEL_UP_BUTTON], theGame::PAGE_HELPLVLUP);
    // Closing is a selection too: HELP_TOPIC_NONE brings the button list back.
    ui::OnClick(pageHelp_NodeHelp_content_panel_button_back, [] { SelectHelpContentButton(HELP_TOPIC_NONE); });
    ui::OnClick(pageHelp_ratebutton, networkScript::ShowRateWindow);
}

void WireSaveSlots()
{
    ui::OnClickEach(pageHelp_NodeMemory_slot, SelectMemoryIdx);
    // A row and its delete button are wired separately but get the same index, that of the slot.
    ui::OnClickEach(pageHelp_NodeMemory_slot_button_delete, EraseMemoryIdx);
    ui::OnClick(pageHelp_memory_button_info, HelpPageMemoryInfo);
    ui::OnClick(pageHelp_memory_button_export, HelpPageShowExportWindow);
    InitHelpPageExportWindow();
}

void WireSettings()
{
    // The same handler as the button that opens the settings, so it has to work as a toggle.
    ui::OnClick(pageHelp_settings_button_return, SelectHelpSettingsButton);
    ui::OnClick(pageHelp_button_language, SetNextLanguage);
    ui::OnClick(pageHelp_button_sound, ButtonSound);
    ui::OnClick(pageHelp_button_navigationbar, ButtonNavigationBar);
    ui::OnClick(pageHelp_button_crosshair, ButtonCrosshair);
    ui::OnClickEach(pageHelp_button_quickaccess, ButtonQuickAccess);
    ui::OnClickEach(pageHelp_button_moveautoconnect, ButtonMoveAutoConnect);
    ui::OnClick(pageHelp_button_moveautoconnectinfo, ButtonMoveAutoConnectInfo);
    pageHelp_sunlight_slider.Slider().OnChange([](float) { triggerUp::OnChangeSunlightMode(); });
    pageHelp_volume_slider.Slider().OnChange([](float) { triggerUp::OnChangeVolume(); });
}

// Turns the gears one step. After five steps with the settings open the large gear stands at -50
// degrees; the first step after closing turns it back to -40, and there it rests.
void StepGears()
{
    const bool open = pageHelp_settings.Active();
    // gearsWoundUp still holds the state of the previous step here. Closed now but open then means
    // that the single step back is due.
    if (open || gearsWoundUp) {
        const float turn = open ? -GEAR_STEP_DEGREES : GEAR_STEP_DEGREES;
        pageHelp_button_settings_image.SetRotation(pageHelp_button_settings_image.Rotation() + turn);
        // The opposite sign makes the small gear turn against the large one, as meshed gears do.
        pageHelp_button_settings_image2.SetRotation(pageHelp_button_settings_image2.Rotation() - turn);
    }
    // Must come after the test above; set earlier, it would hide the change from open to closed.
    gearsWoundUp = open;
}

} // namespace

void WireHelpPage()
{
    WireFrame();
    WireTopics();
    WireSaveSlots();
    WireSettings();
}

void RefreshHelpPage()
{
    if (pageHelp_state)
        UpdateStatsText();
    // Hidden slot rows need no update.
    if (!pageHelp_NodeMemory.Active())
        return;
    // The quest asks the player to open the slots, so it must not find them open already.
    if (notifyScript::IsElementByType(notifyScript::NOTIFY_QUEST_018_SAVE_SLOTS))
        SelectHelpMemoryButton();
    else
        UpdateSaveSlotRows();
}

void StepHelpPageAnimations()
{
    // On other pages gears and arrow keep their position and go on from there later.
    if (theGame::activePage != theGame::PAGE_HELP)
        return;
    StepGears();
    StepBackArrow();
}

} // namespace buttonScript
