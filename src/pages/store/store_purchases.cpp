// What a tap on one of the store's buttons does.

#include "base/date.h"
#include "game/effects/blinks.h"
#include "game/input/board_press.h"
#include "game/input/controller_refill.h"
#include "game/store/store_strip.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/economy/controller.h"
#include "grid/economy/curves.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/progress/level.h"
#include "grid/progress/storage_snapshot.h"
#include "help/console/dev_switches.h"
#include "notify/levelup/levelup_help_objects.h"
#include "notify/levelup/levelup_windows.h"
#include "notify/saved_ints.h"
#include "pages/cell/cell_page.h"
#include "pages/drawers/rewards.h"
#include "pages/palette/palette.h"
#include "pages/phrases.h"
#include "pages/store/manager_store.h"
#include "pages/store/store_focus.h"
#include "pages/store/store_rules.h"
#include "pages/top_panel/controller_objects.h"
#include "pages/top_panel/main_info.h"
#include "persistence/save/save_writer.h"
#include "ui/messages/notice.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

#include <fmt/core.h>

using namespace pages;
using namespace theGame;
using namespace varlist;

namespace {

// Good news stays a little longer on screen than a refusal.
constexpr int NOTICE_SECONDS = 3;
constexpr int REFUSAL_SECONDS = 2;

constexpr int CASH_BONUS_WAIT_SECONDS = 300;
// Counted in whole spins; AddSpins turns them into the stored form.
constexpr int SPINS_PER_PURCHASE = 20;
/// A controller that is more than 99 % full is not worth the points.
constexpr int FULLEST_REFILLABLE_CONTROLLER = 85476;

void Announce(Phrase phrase)
{
    SendPlayerMessage(Say(phrase), NOTICE_SECONDS, false);
}

void Complain(std::string_view reason)
{
    SendPlayerMessage(reason, REFUSAL_SECONDS, true);
}

// The open cell page would otherwise keep the figures from before the purchase.
void RefreshCellPage()
{
    if (activePage == PAGE_CELL)
        BuildCellPage(clicked_pos_x, clicked_pos_y);
}

/// A tenth of the CO2 that the level allows in a day, in kg.
std::uint64_t CO2Cut()
{
    // One division takes the tenth and turns grams into kilograms: 500 g per kWh over 200000 kWh
    // is 100000000 g, and the cut is 10000 kg. Multiplying first keeps the digits that an earlier
    // division would drop.
    return GetRequiredCO2ByLevel(playerLvl) * powerLineRequiredDailyPowerkWh / 10000;
}

std::uint64_t CashBonus()
{
    return GetEarningsFromMinutes(MANAGER_STORE_ADD_BONUS_CASH_MINUTES);
}

// ---- Refusals. Each tells the player why and answers true. ----

bool RefusesCashBonus()
{
    // The waiting time is checked first and named in the message. A bonus worth nothing is refused
    // with a sound alone, so no points go for zero cash.
    if (managerStore_0 > 0)
        Complain(fmt::format("{} {}s.", Say(TEXT_WAIT), managerStore_0));
    else if (CashBonus() == 0)
        Sound(soundError);
    else
        return false;
    return true;
}

bool RefusesCO2Cut()
{
    // The second test also protects CutCO2, whose subtraction must not go below zero.
    if (managerStore_2 != 1 && lvlup_co2 >= CO2Cut())
        return false;
    Complain(Say(managerStore_2 == 1 ? TEXT_ALREADY_USED : TEXT_TOO_LITTLE_CO2));
    return true;
}

bool RefusesPeriodRestart()
{
    // The refusal needs both conditions, so where VERSION_STABLE is false a pending restart does
    // not block another one.
    if (lvlup_startup != 1 || !VERSION_STABLE)
        return false;
    Complain(Say(TEXT_RESTART_PENDING));
    return true;
}

bool RefusesControllerRefill()
{
    if (globalControllerOff == 0 && globalController <= FULLEST_REFILLABLE_CONTROLLER)
        return false;
    Sound(soundError);
    // When the controller is off, its background pulses to show the player the cause; a controller
    // that is merely too full gets the sound alone.
    if (globalControllerOff != 0) {
        controllerOff_background.Show();
        triggerControllerOffAnimation = CONTROLLER_OFF_PULSE_TICKS;
    }
    return true;
}

bool Refuses(StoreItem item)
{
    switch (item) {
    case STORE_CASH_BONUS:
        return RefusesCashBonus();
    case STORE_PRICE_BONUS:
        return managerStore_1 == 1; // its last second belongs to the step that ends it
    case STORE_CO2_CUT:
        return RefusesCO2Cut();
    case STORE_RESTART_PERIOD:
        return RefusesPeriodRestart();
    case STORE_CONTROLLER:
        return RefusesControllerRefill();
    default:
        // Covers the upgrades and one-time items. Items without a limit, such as the spins, are
        // never sold out and pass.
        if (IsSoldOut(item))
            Sound(soundError);
        return IsSoldOut(item);
    }
}

// ---- Effects ----

void Extend(int& secondsLeft)
{
    // Adds to the time that is left, so buying early loses nothing, and stops at the largest int
    // instead of overflowing.
    secondsLeft = base::SaturatingAdd(secondsLeft, MANAGER_STORE_ADD_TIMER_HOURS * base::SECONDS_PER_HOUR);
}

void PayCashBonus()
{
    AddPlayerCash(CashBonus(), false, false);
    Sound(soundCollect);
    // Starts the wait that RefusesCashBonus checks, so the next bonus is refused until this has
    // run down.
    managerStore_0 = CASH_BONUS_WAIT_SECONDS;
}

void RaisePrice()
{
    Extend(managerStore_1);
    UpdateGlobalVariables();
    Announce(TEXT_PRICE_RAISED);
}

void CutCO2()
{
    // CO2Cut gives the same amount that RefusesCO2Cut compared with, as the level has not changed
    // in between.
    lvlup_co2 -= CO2Cut();
    managerStore_2 = 1;
    if (pageHelpLvlup_FullBarWindow.Active())
        helplvlupScript::CloseFullBarWindow();
    if (activePage == PAGE_HELPLVLUP)
        BuildUpPanel();
    Announce(TEXT_CO2_CUT);
}

// The caller passes the saved level itself. It is raised before the updates, so they already see
// the new level.
void Upgrade(int& level)
{
    ++level;
    UpdateGlobalVariables();
    BuildAddPage();
}

// A larger capacity makes the same charge a smaller share, so the sprites of the paid cells of
// this type have to be drawn again.
void UpgradeStorage(int& level, int type)
{
    Upgrade(level);
    for (const auto [x, y] : ALL_PLACES) {
        // Redrawing writes the fill step, which would mark an unpaid cell as paid.
        if (Cell(x, y).c_type == type && Cell(x, y).c_systemmark != 0)
            SetCapacitorSpriteByCapacity(x, y);
    }
    RefreshCellPage();
}

void ReleaseBatteries()
{
    managerStore_5 = 1;
    Announce(TEXT_BATTERIES_RELEASED);
}

void RestartPeriod()
{
    ScheduleLevelCheckFromNow();
    EraseLvlUpVariables(playerLvl, lvlup_nextDayHour, false);
    glitchfix_storageenergylvlup::DoAction();
    Announce(TEXT_PERIOD_RESTARTED);
    // Some pages do not allow saving; the restart then stands in memory until a later save.
    if (IsPageAllowsToSave(activePage))
        SaveAll();
}

void EndPowerLoss()
{
    // Only sets the flag. The message tells the player that a restart is needed for it to take
    // effect.
    managerStore_6 = 1;
    Announce(TEXT_RESTART_TO_APPLY);
}

void GrantRegion()
{
    ++managerStore_7;
    RefreshCellPage();
    Announce(TEXT_FREE_REGION);
}

void EnlargeElementStore()
{
    ++managerStore_10;
    if (activePage == PAGE_MOVE) {
        // The selection is cleared before the panel is built again, so it does not refer to the
        // old panel.
        eqScript::ClearSelection();
        eqScript::GeneratePanel();
    }
}

void RefillController()
{
    globalController = GLOBAL_CONTROLLER_MAX;
    globalControllerLoad = GLOBAL_CONTROLLER_LOAD_MAX;
    ControllerCountDown(false);
    ShowControllerReserve();
    controllerMaxSecond.Hide();
}

void AddSpins()
{
    // The stored number is spins times the factor plus a remainder. Dividing drops the remainder:
    // with a factor of 10, 37 becomes 3 spins, then 23, stored as 230.
    rewardCasino = (rewardCasino / CASINO_COUNTER_FACTOR + SPINS_PER_PURCHASE) * CASINO_COUNTER_FACTOR;
}

/// In the order of `StoreItem`.
constexpr std::array<void (*)(), STORE_ITEM_COUNT> EFFECTS{
    [] { Extend(managerStore_managerTimer); },
    PayCashBonus,
    RaisePrice,
    CutCO2,
    [] { UpgradeStorage(managerStore_3, CELL_TYPE_CAPACITOR); },
    [] { UpgradeStorage(managerStore_4, CELL_TYPE_BATTERY); },
    ReleaseBatteries,
    RestartPeriod,
    EndPowerLoss,
    GrantRegion,
    [] { SetSwitch(STORE_FAST_CAPTURE, true); },
    [] { Upgrade(managerStore_9); },
    EnlargeElementStore,
    RefillController,
    AddSpins,
    [] { Extend(sv20ints[SV20INTS_MANAGER_SLOWMODULES]); },
    [] { SetSwitch(STORE_DISABLE_MODULES, true); },
};

void Flip(StoreItem item)
{
    // The state is read before SetSwitch writes it, and the same value picks the word in the
    // message. No points are taken for flipping.
    const bool on = SwitchStateOf(item) == SwitchState::Off;
    SetSwitch(item, on);
    SendPlayerMessage(fmt::format("{} {}.", ManagerStoreTitle[item], on ? "enabled" : "disabled"), NOTICE_SECONDS,
                      false);
}

// Tries the purchase in a fixed order: price, refusal, payment, effect. False means that nothing
// was paid and nothing changed for the item.
bool Buy(StoreItem item)
{
    // The checked access comes first and stops an index out of range before the unchecked EFFECTS
    // lookup is reached.
    const int price = ManagerStorePrice.at(item);
    if (playerCoins < price) {
        Complain(Say(TEXT_TOO_FEW_POINTS));
        return false;
    }
    // Asked only once the points suffice, so a player with too few hears about the points and not
    // about the item.
    if (Refuses(item))
        return false;
    // Paid first, since one of the effects saves the game.
    SubtractPlayerCoins(price);
    // Picked by position alone, so EFFECTS and StoreItem must be reordered together, or a payment
    // would buy a different item.
    EFFECTS[item]();
    return true;
}

} // namespace

void buttonScript::SelectManagerStore(int idx)
{
    triggerignoreframe = true;
    DeClick();
    // The buttons are disabled during the block as well; this check also stops a tap that gets
    // here another way. The tap has been consumed by then.
    if (managerCooldown >= 1)
        return;

    const auto item = static_cast<StoreItem>(idx);
    // Items that are not switches report NotBought too, so they all go on to Buy.
    if (SwitchStateOf(item) != SwitchState::NotBought)
        Flip(item);
    else if (!Buy(item))
        return;
    // Reached after a flip or a completed purchase only, so a refusal keeps its own sound and
    // leaves the page as it was.
    Sound(soundBuy2);
    BuildManagerPage(false);
}
