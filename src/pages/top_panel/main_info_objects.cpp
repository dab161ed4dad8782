/*
 * Looks up the dashboard's scene objects once, stores them in the shared varlist handles, and
 * attaches the release handlers. BindMainInfo narrows the path to one field at a time and passes
 * it to a helper, whose own paths are relative to that field. WireMainInfo works on the stored
 * handles, so it has to run after the binding. A renamed or moved scene node needs its path
 * changed here, while the code that fills the dashboard uses the handles alone.
 */
#include "pages/top_panel/main_info_objects.h"

#include "ui/input/control_handlers.h"
#include "ui/input/controller_hold.h"
#include "ui/input/wiring.h"
#include "ui/objects/binder.h"

namespace varlist {
namespace {

void BindCashField(const ui::Binder& at)
{
    upPanel_up_cash_cash = at("Cash");
    upPanel_up_cash_price = at("Price");
    upPanel_up_cash_price_GRID = at("Price_GRID");
    upPanel_up_cash_hint = at("Image");
}

void BindControllerField(const ui::Binder& at)
{
    upPanel_up_controller_prod = at("prod");
    upPanel_up_controller_over = at("over");
    upPanel_up_controller_power = at("power");
    upPanel_up_controller_multiplier = at("globalmultiplier");
}

void BindProductionField(const ui::Binder& at)
{
    // Each row is bound itself as well as its three texts, because ShowProduction dims a row
    // through its group and writes the texts separately.
    upPanel_up_prod_tower = at("tower");
    upPanel_up_prod_tower_base = at("tower/baseProd");
    upPanel_up_prod_tower_loss = at("tower/lossProd");
    upPanel_up_prod_tower_dest = at("tower/destProd");
    upPanel_up_prod_capacitor = at("capacitor");
    upPanel_up_prod_capacitor_base = at("capacitor/baseProd");
    upPanel_up_prod_capacitor_loss = at("capacitor/lossProd");
    upPanel_up_prod_capacitor_dest = at("capacitor/destProd");
    upPanel_up_prod_battery = at("battery");
    upPanel_up_prod_battery_base = at("battery/baseProd");
    upPanel_up_prod_battery_loss = at("battery/lossProd");
    upPanel_up_prod_battery_dest = at("battery/destProd");
    upPanel_up_prod_bar = at("bar");
    // The slider is a child of the bar, and the two carry separate values: the grid's share, and
    // the grid's and capacitors' share together.
    upPanel_up_prod_bar_slider = at("bar/slider");
    upPanel_up_prod_overview = at("button_overview");
    upPanel_up_prod_overview_text = at("button_overview/Text");
}

void BindChartField(const ui::Binder& at)
{
    upPanel_up_chart_lvl = at("yourlvl");
    upPanel_up_chart_population = at("population");
    upPanel_up_chart_population_image = at("population/Image");
    upPanel_up_chart_desc = at("describe");
    upPanel_up_chart_your_prod = at("chart/your_prod");
    // The order within both arrays matters, since ShowDemandChart fills them by position: the
    // labels with five hours and then two power figures, the bars from the oldest hour to the
    // present.
    at.Each(upPanel_up_chart_label, "chart/label#");
    at.Each(upPanel_up_chart_h, "chart/#h");
}

void BindLevelUpField(const ui::Binder& at)
{
    // The root of the block, kept because ShowLevelUpButton switches the group of the whole block
    // and not of single children.
    upPanel_up_lvlup_Node = at();
    upPanel_up_lvlup_helpOutline = at("help_button/Outline");
    upPanel_up_lvlup_lvl = at("help_button/nextlvl");
    upPanel_up_lvlup_population = at("population");
    upPanel_up_lvlup_population_image = at("population/Image");
    upPanel_up_lvlup_describe = at("describe");
    upPanel_up_lvlup_co2prod = at("co2prod");
    // A bar of its own beside `co2prod`, not a child of it. It shows the CO2 above what the sold
    // energy allows; `dailyprodvar` pairs with `dailyprod` in the same way for sold and lost
    // energy together.
    upPanel_up_lvlup_co2prodvar = at("co2prodvar");
    upPanel_up_lvlup_co2prod_co2prod = at("co2prod/co2prod");
    upPanel_up_lvlup_co2prod_co2req = at("co2prod/co2req");
    upPanel_up_lvlup_time = at("time");
    upPanel_up_lvlup_time_time = at("time/time");
    upPanel_up_lvlup_dailyprod = at("dailyprod");
    upPanel_up_lvlup_dailyprodvar = at("dailyprodvar");
    upPanel_up_lvlup_dailyprod_power = at("dailyprod/power");
    upPanel_up_lvlup_dailyprod_powersum = at("dailyprod/powersum");
    upPanel_up_lvlup_Text = at("RollTextMask/Text");
    // The path names an inner object under a parent of the same name. ShowLevelUpButton shows and
    // hides the inner one, and the release handler is attached to it too.
    upPanel_up_lvlup_lvlup_button = at("lvlup_button/lvlup_button");
    upPanel_up_lvlup_lvlup_button_text = at("lvlup_button/lvlup_button/Text");
}

void BindWorldField(const ui::Binder& at)
{
    upPanel_up_desc_world_icon = at("world/Icon");
    upPanel_up_desc_world_text = at("world/Text");
    upPanel_up_desc_world_bar = at("world/bar");
    upPanel_up_desc_world_bar_text = at("world/bar/Text");
    upPanel_up_desc_co2prodreq = at("world/co2prodreq");
    upPanel_up_desc_co2prodreq_co2prod = at("world/co2prodreq/co2prod");
    upPanel_up_desc_co2prodreq_co2req = at("world/co2prodreq/co2req");
    // The two player bars belong together: this one takes the full intensity, the next one the
    // intensity cut off at the level's limit.
    upPanel_up_desc_co2prodplayervar = at("world/co2prodplayervar");
    upPanel_up_desc_co2prodplayervar2 = at("world/co2prodplayervar2");
    upPanel_up_desc_utc = at("UTC");
}

} // namespace

void BindMainInfo()
{
    const ui::Binder at("/Canvas/upPanel/partUp");
    upPanel_up = at.Off();
    upPanel_up_redIndicator = at("redIndicator");
    BindCashField(at.Below("fieldCash"));
    BindControllerField(at.Below("fieldController"));
    BindProductionField(at.Below("fieldProd"));
    BindChartField(at.Below("fieldChart"));
    // This field starts one node deeper than the others, so the helper's paths begin below "Node".
    BindLevelUpField(at.Below("fieldLvlup/Node"));
    BindWorldField(at.Below("fieldDesc"));
}

} // namespace varlist

void buttonScript::WireMainInfo()
{
    using namespace varlist;
    // Any press on the open panel starts closing it, so its controls have moved away before a click could land.
    ui::OnRelease(upPanel_up_controller_prod.Parent(), triggerController::ShowControllerHelp);
    ui::OnRelease(upPanel_up_prod_overview, triggerUp::UpPanelAdvanced);
    // The level text was bound as "help_button/nextlvl", so its parent is the help button, which
    // has no handle of its own. Moving the text in the scene would move the handler with it.
    ui::OnRelease(upPanel_up_lvlup_lvl.Parent(), triggerUp::UpPanelClickHelpLvlUp);
    ui::OnRelease(upPanel_up_lvlup_lvlup_button, triggerUp::UpPanelClickLvlUp);
}
