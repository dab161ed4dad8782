/*
 * Connects the manager store to its scene objects and its input handlers. BindManagerStore looks
 * the objects up by path and keeps them in the shared varlist variables; WireManagerStore then
 * attaches clicks, holds and pointer-down listeners to those same variables. Binding therefore has
 * to run before wiring, and before any page code that writes to these widgets.
 */
#include "pages/store/store_objects.h"

#include "pages/drawers/drawers.h"
#include "pages/store/manager_store.h"
#include "pages/store/store_focus.h"
#include "persistence/rewards/premium_packs.h"
#include "persistence/rewards/rewarded_adverts.h"
#include "ui/input/holds.h"
#include "ui/input/wiring.h"
#include "ui/objects/binder.h"

void varlist::BindManagerStore()
{
    const ui::Binder at("/Canvas/upPanel/partManager");
    upPanel_manager = at.Off();
    upPanel_manager_panel = at("Panel");
    upPanel_manager_tab = at("Tab");
    upPanel_manager_bar_capacitor = at("barCapacitor");
    upPanel_manager_bar_capacitor_text = at("barCapacitor/Text");
    upPanel_manager_bar_battery = at("barBattery");
    upPanel_manager_bar_battery_text = at("barBattery/Text");
    upPanel_manager_managertimer = at("Background/ManagerTimer");
    upPanel_manager_panel_coins = at("Panel/CoinsCount");

    // Paths given to this binder are relative to the inner panel, so "addButton1" means
    // "Panel/Panel/addButton1" under the drawer.
    const ui::Binder points = at.Below("Panel/Panel");
    upPanel_manager_panel_addbutton1 = points("addButton1");
    upPanel_manager_panel_addbutton1_text2 = points("addButton1/Text2");
    upPanel_manager_panel_addtext_4 = points("addText4");
    upPanel_manager_panel_addtext_5 = points("addText5");
    upPanel_manager_panel_addtext_5_2 = points("addText5_2");
    upPanel_manager_panel_iapbutton1 = points("iapButton1");
    upPanel_manager_panel_iapbutton2 = points("iapButton2");
    upPanel_manager_panel_purchaseenabled = points("purchaseenabled");

    const ui::Binder list = at.Below("Panel/Node/Node");
    // This is the list that moves. Its parent is the window it moves in, and the scroll code takes
    // the size of both to find the furthest position.
    upPanel_manager_Node = list();
    // Bound below the list, so the frame belongs to the scrolled content and travels with the row
    // it surrounds.
    upPanel_manager_field11outline = list.Off("field11outline");
    // All six arrays use the same row pattern and the same start number, so one index reaches the
    // title, price and button of the same row. A different start in one of them would mix up the
    // items.
    list.Each(upPanel_manager_field_title, "field#/Title", 1);
    list.Each(upPanel_manager_field_desc, "field#/Desc", 1);
    list.Each(upPanel_manager_field_price, "field#/Price", 1);
    list.Each(upPanel_manager_field_button, "field#/Button", 1);
    list.Each(upPanel_manager_field_button_text, "field#/Button/Text", 1);
    list.Each(upPanel_manager_field_owned, "field#/Owned", 1);
}

void buttonScript::WireManagerStore()
{
    using namespace varlist;
    ui::OnClick(upPanel_manager_panel, ExpandManager);
    ui::OnClick(upPanel_manager_tab, ExpandManager);
    // The handler takes the button's index and casts it to StoreItem, so the order of the rows
    // must follow that enum.
    ui::OnClickEach(upPanel_manager_field_button, SelectManagerStore);
    ui::OnClick(upPanel_manager_managertimer, LinkToManagerManager);
    ui::OnClick(upPanel_manager_panel_addbutton1, rewardedScript::UserChoseToWatchAd);
    ui::OnClick(upPanel_manager_panel_iapbutton1, rewardedScript::Buy50P);
    ui::OnClick(upPanel_manager_panel_iapbutton2, rewardedScript::Buy200P);
    ui::OnHold(upPanel_manager_bar_capacitor, triggerManager::SetManagerCapacitorHold);
    ui::OnHold(upPanel_manager_bar_battery, triggerManager::SetManagerBatteryHold);

    // The list is built from the objects as they are at this moment, so anything bound later would
    // not get a listener.
    for (const scene::Object control :
         {upPanel_manager_panel, upPanel_manager_tab, upPanel_manager_Node.Parent(), upPanel_manager_managertimer,
          upPanel_manager_panel_addbutton1, upPanel_manager_panel_iapbutton1, upPanel_manager_panel_iapbutton2,
          upPanel_manager_panel_purchaseenabled, upPanel_manager_bar_capacitor, upPanel_manager_bar_battery})
        AddPointerDownListener(control);
    for (const scene::Object button : upPanel_manager_field_button)
        AddPointerDownListener(button);
}
