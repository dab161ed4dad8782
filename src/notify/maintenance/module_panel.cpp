/*
 * Runs the grid of module buttons and the information window around one shared choice,
 * `selectedModule`. Clicks change that choice or pass it to the repair rules, and the window is
 * then redrawn from the module arrays. Button redraws are steered by `module_lastCheckNotRepair`,
 * which the rules set or clear and UpdateModulesColors brings into line with what the button
 * shows. Sending or cancelling a repair also redraws the whole drawer, because the number of free
 * teams changes.
 */
#include "notify/maintenance/module_panel.h"

#include "notify/maintenance/maintenance_animations.h"
#include "notify/maintenance/maintenance_drawer.h"
#include "notify/maintenance/maintenance_objects.h"
#include "notify/motion.h"
#include "notify/notification_text.h"
#include "notify/quests/quests.h"
#include "pages/phrases.h"
#include "platform/rng.h"
#include "ui/sound.h"
#include "ui/sprites.h"

#include <fmt/core.h>

#include <algorithm>

using namespace varlist;
using namespace theGame;

namespace maintenanceScript {
namespace {

// The descriptions follow the order of `MODULES`: module 3 has text 69.
constexpr int TEXT_FIRST_MODULE = 66;
/// The schematic shows the three turbines, which come last, as one.
constexpr int FIRST_TURBINE = 12;

constexpr float standard_moduleinfo_height = 15.2f;
constexpr float standard_moduleinfo_text_max_height = 10.25f;
constexpr float standard_moduleinfo_scrollnode_height = 41;

/// The grey of a module under repair, by its teams.
constexpr std::array REPAIR_GREYS{0.5f, 0.45f, 0.4f};
/// A damaged module flickers white once in so many recolourings.
constexpr int FLICKER_ODDS = 3;

// Empty when no module is chosen; the window is then rolled up and its redraw does nothing.
std::optional<int> selectedModule;

Color RepairGrey(int teams)
{
    // One team gives 0.5, two 0.45, three or more 0.4. The count must be at least 1, because it is
    // lowered by one to make the index.
    const float grey = REPAIR_GREYS[std::min<std::size_t>(teams, REPAIR_GREYS.size()) - 1];
    return {grey, grey, grey};
}

Color IdleColor(int module)
{
    if (IsModuleDamaged(module) && rng::Range(0, FLICKER_ODDS) == FLICKER_ODDS - 1)
        return colors::WHITE;
    return GetModuleIndicatorColor(module);
}

void MakeRoomForInfo(float height)
{
    // Resizes the scrolling node: a window of 17.2 makes it 58.2 high, and 0 brings it back to 41.
    upPanel_maintenance_moduleinfo.Parent().SetHeight(standard_moduleinfo_scrollnode_height + height);
}

void Select(int module)
{
    selectedModule = module;
    motion::ShowInMask(upPanel_maintenance_moduleinfo_SectionName, std::string(MODULES.at(module).name),
                       animatedText::SHORT_FIRST_PAUSE);
    const scene::Object description = upPanel_maintenance_moduleinfo_Text;
    description.SetText(notifyScript::NotifyText(TEXT_FIRST_MODULE + module));

    // The text has to be set before it is measured. A scaled height of 12.25 overflows by 2 and
    // gives a window of 17.2; a shorter text keeps the standard 15.2.
    const float overflow = description.Size().y * description.Scale().y - standard_moduleinfo_text_max_height;
    const float height = standard_moduleinfo_height + std::max(overflow, 0.0f);
    UnrollModuleInfo(height);
    MakeRoomForInfo(height);
    MoveBorderTo(upPanel_maintenance_module_button.at(module));
    // Decides whether the repair box is shown, so it comes before the pop, which works only on a
    // shown box.
    BuildModuleInfoWindow();
    clearbackgroundscale();
    Sound(soundSelect1);
}

void Deselect()
{
    // With the choice emptied first, later redraws leave the window alone and cannot bring the
    // repair box back.
    selectedModule.reset();
    RollUpModuleInfo();
    MakeRoomForInfo(0);
    upPanel_maintenance_module_border.Hide();
    upPanel_maintenance_clearBackground.Hide();
    Sound(soundSelect2);
}

void ShowTeamsChanged()
{
    BuildMaintenancePage(false);
    UpdateModulesColors(false);
    employeeimagescale();
}

} // namespace

void LabelModules()
{
    for (int module = 0; module < MAX_MODULES; ++module) {
        const scene::Object button = upPanel_maintenance_module_button[module];
        button.Find("Image").SetSprite(GetSprite3(MODULES[module].sprite));
        button.Find("Name").SetText(std::string(MODULES[module].name));
    }
    // Sections S0 to S11 take their modules' names, and S12 stands for modules 12 to 14 together.
    for (int section = 0; section <= FIRST_TURBINE; ++section) {
        const std::string_view name = section == FIRST_TURBINE ? "TURBINES" : MODULES[section].name;
        upPanel_maintenance_panel2.Find(fmt::format("S{}/Text", section)).SetText(std::string(name));
    }
}

void UpdateModulesColors(bool ignoreCondition)
{
    for (int module = 0; module < MAX_MODULES; ++module) {
        const scene::Object button = upPanel_maintenance_module_button[module];
        // A reference, so the assignments below update the shared flag itself.
        bool& showsTeams = module_lastCheckNotRepair[module];
        if (IsUnderRepair(module)) {
            // The count is drawn again only where the rules say that it can have changed.
            if (showsTeams && !ignoreCondition)
                continue;
            const int teams = GetCurrentRepairEmployeesCount(module);
            button.Find("Text").SetText(std::to_string(teams));
            button.Find("Image").Hide();
            button.SetColor(RepairGrey(teams));
            showsTeams = true;
            continue;
        }
        // Icon and text are swapped back once, when a repair has ended. The colour below is set on
        // each pass, since health and flicker go on changing.
        if (showsTeams || ignoreCondition) {
            button.Find("Text").SetText("");
            button.Find("Image").Show();
            showsTeams = false;
        }
        button.SetColor(IdleColor(module));
    }
}

void buttonModule(int module)
{
    // An empty choice equals no module, so the first click always selects.
    if (module == selectedModule)
        Deselect();
    else
        Select(module);
}

void buttonEmployee()
{
    const std::optional<int> module = NextRepairToEnd();
    // Unlike a click on the module's button, this never lets go of a module that is already
    // chosen.
    if (module && module != selectedModule)
        Select(*module);
}

void buttonRepair()
{
    if (!selectedModule)
        return;
    if (!SendRepairTeam(*selectedModule)) {
        // The refusal means that no team is free, so the count is drawn in red.
        BuildMaintenancePage(true);
        Sound(soundError);
        return;
    }
    // Redraws first, so that the repair box is already shown when it pops.
    ShowTeamsChanged();
    clearbackgroundscale();
    Sound(soundClick);
    notifyScript::CheckQuest(notifyScript::NOTIFY_QUEST_046_REPAIR_MODULE);
}

void buttonCancelRepair()
{
    if (!selectedModule || !CancelRepair(*selectedModule))
        return;
    ShowTeamsChanged();
    Sound(soundBuy1);
}

void BuildModuleInfoWindow()
{
    if (!selectedModule)
        return;
    const int module = *selectedModule;
    const int period = MODULES.at(module).repairPeriod;
    upPanel_maintenance_moduleinfo_button_text.SetText(pages::Duration(period));

    upPanel_maintenance_clearBackground.SetActive(IsUnderRepair(module));
    upPanel_maintenance_clearText.SetText(pages::Duration(maintenance_ModuleRepair[module]));
    // The text above counts the whole queue, the slider only the current team. With a period of
    // 600 and 900 seconds left, 300 remain for this team and the slider stands at 0.5. The cast
    // prevents an integer division, which would give 0 for unfinished work.
    upPanel_maintenance_clearSlider.SetValue(static_cast<float>(period - GetModuleRepairRemainingTime(module)) /
                                             period);

    const float health = static_cast<float>(maintenance_ModuleHealth[module]) / MODULE_MAX_HEALTH;
    upPanel_maintenance_moduleinfo_Slider.SetActive(!IsUnderRepair(module));
    upPanel_maintenance_moduleinfo_Slider.SetValue(health);
    // Half health gives full red and full green, which is yellow; below that green fades, above it
    // red does.
    upPanel_maintenance_moduleinfo_SliderFill.SetColor({(1 - health) * 2, health * 2, 0});
}

} // namespace maintenanceScript
