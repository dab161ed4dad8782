/*
 * Finds the scene objects of the rewards drawer and connects its seven buttons to their actions.
 * Binding fills the shared handles in `varlist` and wiring reads them, so binding has to run
 * first. A button's index links the two steps: it picks both the object and the handler.
 */
#include "pages/drawers/rewards_objects.h"

#include "minigames/slots/slot_machine.h"
#include "pages/drawers/drawers.h"
#include "pages/drawers/rewards.h"
#include "ui/input/wiring.h"
#include "ui/objects/binder.h"

#include <span>

void varlist::BindRewardsDrawer()
{
    const ui::Binder drawer("/Canvas/upPanel/partREW");
    upPanel_rew = drawer.Off();

    const ui::Binder at = drawer.Below("Panel");
    upPanel_rew_panel = at();
    upPanel_rew_panel_text2 = at("Text2");
    upPanel_rew_panel_text3 = at("Text3");

    // Three buttons sit directly in the panel and four lie one `Panel` deeper. Numbering the
    // second group from 3 keeps names and indices equal: index 3 is `button_3`.
    const std::span buttons(upPanel_rew_panel_panel_button);
    const std::span texts(upPanel_rew_panel_panel_button_text);
    at.Each(buttons.first(REWARD_BUTTONS), "button_#");
    at.Each(texts.first(REWARD_BUTTONS), "button_#/Text");
    at.Each(upPanel_rew_panel_panel_button_text2, "button_#/Text2");
    at.Each(buttons.subspan(REWARD_BUTTONS), "Panel/button_#", REWARD_BUTTONS);
    at.Each(texts.subspan(REWARD_BUTTONS), "Panel/button_#/Text", REWARD_BUTTONS);
    buttons.back().Hide();
    upPanel_rew_panel_panel_button6outline = at.Off("Panel/button_6Outline");
}

void buttonScript::WireRewardsDrawer()
{
    using namespace varlist;
    // Ordered by button index, so index 3 runs `StartRoll`. An entry left out would still compile,
    // as a null pointer.
    static constexpr std::array<void (*)(), upPanel_rew_panel_panel_LENGTH_button> HANDLERS{
        Collect1HourReward,          CollectDailyReward,          CollectMinigameReward,      casinoScript::StartRoll,
        casinoScript::IncreasePrice, casinoScript::DecreasePrice, casinoScript::LinkToPremium};

    ui::OnClick(upPanel_rew_panel, ExpandREW);
    ui::OnClickEach(upPanel_rew_panel_panel_button, [](int button) { HANDLERS.at(button)(); });
    AddPointerDownListener(upPanel_rew_panel);
    for (const scene::Object button : upPanel_rew_panel_panel_button)
        AddPointerDownListener(button);
}
