/*
 * Fills the manager store's drawer with texts, prices, timers and storage bars. BuildManagerPage
 * is the one way in: its init call writes what stays fixed, and later calls redraw the points,
 * both bars, the manager timer and each item from the saved store variables. What an item shows
 * follows from the store rules, IsSoldOut and SwitchStateOf, together with the status text built
 * here. The widgets must have been bound before either call.
 */
#include "pages/store/manager_store.h"

#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/curves.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/timer/second_timer.h"
#include "notify/saved_ints.h"
#include "pages/phrases.h"
#include "pages/storage_figures.h"
#include "pages/store/store_objects.h"
#include "pages/store/store_rules.h"
#include "persistence/rewards/rewarded_adverts.h"
#include "ui/lang/tables.h"

#include <fmt/core.h>

using namespace pages;
using namespace varlist;

namespace theGame {
namespace {

// The widget arrays are sized by the first constant and indexed by StoreItem, so a new item
// without a matching row must not compile.
static_assert(MANAGER_STORE_LIST_COUNT == STORE_ITEM_COUNT);

// Scales a starting value by the growth at a level, then expresses it in a larger unit and cuts
// the fraction: growth 1.5 on a start of 3000 with unit 1000 is 4.5 and shows as 4.
int Grown(float factor, int level, int start, int unit)
{
    return base::Trunc<int>(GrowthFactor(factor, level) * static_cast<float>(start) / static_cast<float>(unit));
}

// What an upgrade has reached at a level, in the unit of its title.
int CapacitorMWh(int level)
{
    // The start value is in capacitor units, so the divisor holds the capacitor multiplier as well
    // as the 1000 from kWh to MWh.
    return Grown(C_UPGRADE_FACTOR, level, CAPACITOR_START_CAPACITY_WATT_HOURS, 1000 * DEFAULT_CAPACITOR_MULTIPLIER);
}

int BatterykAh(int level)
{
    return Grown(B_UPGRADE_FACTOR, level, BATTERY_START_AMPERE, 1000);
}

int StationkA(int level)
{
    return STATION_STARTUP_MAX_AMPER / 1000 + level;
}

int StoredElements(int level)
{
    // Level 0 already has one full START_STORAGE_CAPACITY, and each level adds another, so level 2
    // holds three times the start.
    return START_STORAGE_CAPACITY * (level + 1);
}

// Calls the same formula for the current and the top level, giving "reached/top" plus the unit.
// Level 0 gives an empty text, which leaves the title bare.
std::string UpgradeStatus(int (*reached)(int), int level, int topLevel, std::string_view unit)
{
    return level > 0 ? fmt::format("{}/{}{}", reached(level), reached(topLevel), unit) : "";
}

std::string TimeStatus(int secondsLeft)
{
    return secondsLeft > 0 ? Duration(secondsLeft) : "";
}

/// What the player has of an item; empty for nothing, or nothing to count.
std::string Status(StoreItem item)
{
    switch (item) {
    case STORE_MANAGER:
        return TimeStatus(managerStore_managerTimer);
    case STORE_PRICE_BONUS:
        return TimeStatus(managerStore_1);
    case STORE_SLOW_MODULES:
        return TimeStatus(sv20ints[SV20INTS_MANAGER_SLOWMODULES]);
    case STORE_CAPACITOR:
        return UpgradeStatus(CapacitorMWh, managerStore_3, CAPACITOR_UPGRADE_MAX_LVL, "MWh");
    case STORE_BATTERY:
        return UpgradeStatus(BatterykAh, managerStore_4, BATTERY_UPGRADE_MAX_LVL, "kAh");
    case STORE_STATION:
        return UpgradeStatus(StationkA, managerStore_9, STATION_UPGRADE_MAX_LVL, "kA");
    case STORE_STORAGE:
        return UpgradeStatus(StoredElements, managerStore_10, STORAGE_UPGRADE_MAX_LVL, "");
    default:
        return "";
    }
}

std::string Annotated(std::string_view title, std::string_view color, const std::string& status)
{
    return status.empty() ? std::string(title) : fmt::format("{} {}", title, Colored(color, status));
}

std::string Title(StoreItem item)
{
    // The cash bonus has no fixed title. It shows the amount that would be paid now, so it changes
    // with the earnings, and its waiting time stands behind it in grey.
    if (item != STORE_CASH_BONUS)
        return Annotated(ManagerStoreTitle[item], "orange", Status(item));
    return Annotated(FormatPrice(GetEarningsFromMinutes(MANAGER_STORE_ADD_BONUS_CASH_MINUTES)), "#B0B0B0",
                     TimeStatus(managerStore_0));
}

void ShowItem(StoreItem item)
{
    const bool soldOut = IsSoldOut(item);
    const SwitchState state = SwitchStateOf(item);
    upPanel_manager_field_title[item].SetText(Title(item));
    upPanel_manager_field_button[item].SetActive(!soldOut);
    upPanel_manager_field_owned[item].SetActive(soldOut);
    upPanel_manager_field_button_text[item].SetText(SwitchLabel(state));
    // The price goes away once a switch is bought, since flipping it is free, while its button
    // stays for turning it on and off.
    upPanel_manager_field_price[item].SetActive(!soldOut && state == SwitchState::NotBought);
}

/// The bar fills only while there is a manager to sell for.
void ShowStorage(int type, scene::Object bar, scene::Object text)
{
    const StorageSummary storage = SummariseStorage(type, Counted::Paid);
    bar.SetValue(managerStore_managerTimer > 0 ? static_cast<float>(storage.PercentFull()) : 0);
    // The totals are converted, not the single cells, so rounding loses less than one kWh in each
    // sum. With no paid cell there is nothing to compare and the text is "n/a".
    text.SetText(storage.count == 0
                     ? "n/a"
                     : fmt::format("{}/<size=100>{}</size>", WattHours(ChargeInKilowattHours(type, storage.charge)),
                                   WattHours(ChargeInKilowattHours(type, storage.capacity))));
}

void ShowPoints()
{
    // Looking at the store acknowledges new points, which stops their blinking in the strip.
    if (lastupdateCoins != playerCoins) {
        lastupdateCoins = playerCoins;
        ShowPlayerCoins();
    }
    // The label alternates between the balance and the word PREMIUM as GlobalTimer_evenframe
    // changes, so it needs regular refreshes to blink.
    upPanel_manager_panel_coins.SetText(GlobalTimer_evenframe ? fmt::format("{}P", playerCoins) : "PREMIUM");
    upPanel_manager_panel_addbutton1_text2.SetText(std::to_string(watchedAds));
}

void ShowFixedTexts()
{
    for (int item = 0; item < STORE_ITEM_COUNT; ++item) {
        // The cash bonus gets its list title here too; the first refresh replaces it with the
        // amount.
        upPanel_manager_field_title[item].SetText(std::string(ManagerStoreTitle[item]));
        upPanel_manager_field_price[item].SetText(fmt::format("{}P", ManagerStorePrice[item]));
        upPanel_manager_field_desc[item].SetText(ManagerStoreDesc[item]);
    }
    // The double cast keeps the fraction that the two decimals show.
    const double fullSupply = 100 * static_cast<double>(PREMIUM_SUPPLY_REQ) / PREMIUM_SUPPLY_MAX;
    upPanel_manager_panel_addtext_4.SetText(fmt::format("+{}P", rewardedScript::ADVERT_POINTS));
    upPanel_manager_panel_addtext_5.SetText(fmt::format("+{}P", PREMIUM_SUPPLY_POINTS));
    upPanel_manager_panel_addtext_5_2.SetText(">" + FormatDecimal(fullSupply, 2) + "%");
}

} // namespace

void BuildManagerPage(bool init)
{
    // The first call stops here, so it reads no timers, levels or points.
    if (init) {
        ShowFixedTexts();
        return;
    }

    ShowPoints();
    ShowStorage(CELL_TYPE_CAPACITOR, upPanel_manager_bar_capacitor, upPanel_manager_bar_capacitor_text);
    ShowStorage(CELL_TYPE_BATTERY, upPanel_manager_bar_battery, upPanel_manager_bar_battery_text);
    upPanel_manager_managertimer.SetText(managerStore_managerTimer > 0
                                             ? "MANAGER: " + Duration(managerStore_managerTimer)
                                             : Colored("silver", "MANAGER OFF"));
    for (int item = 0; item < STORE_ITEM_COUNT; ++item)
        ShowItem(static_cast<StoreItem>(item));
}

} // namespace theGame
