/*
 * Answers from the saved store variables whether an item is used up and whether its switch is
 * missing, on or off. The page and the purchase code both ask here, so a row's look and what its
 * button does stay in step.
 */
#include "pages/store/store_rules.h"

#include "notify/saved_ints.h"

using namespace theGame;

namespace pages {
namespace {

// How the switch that stops module wear is saved.
constexpr int NO_WEAR_ON = 0;
// Zero means on here, so a cleared slot would read as bought and running; an unbought switch has
// to be saved as 2.
constexpr int NO_WEAR_OFF = 1;
constexpr int NO_WEAR_NOT_BOUGHT = 2;

SwitchState Decode(int saved, int notBought, int on)
{
    if (saved == notBought)
        return SwitchState::NotBought;
    // Any value other than the two known ones reads as bought but off.
    return saved == on ? SwitchState::On : SwitchState::Off;
}

} // namespace

bool IsSoldOut(StoreItem item)
{
    switch (item) {
    case STORE_CAPACITOR:
        return managerStore_3 >= CAPACITOR_UPGRADE_MAX_LVL;
    case STORE_BATTERY:
        return managerStore_4 >= BATTERY_UPGRADE_MAX_LVL;
    case STORE_BATTERY_RELEASE:
        return managerStore_5 == 1;
    case STORE_NO_POWER_LOSS:
        return managerStore_6 == 1;
    case STORE_STATION:
        return managerStore_9 >= STATION_UPGRADE_MAX_LVL;
    case STORE_STORAGE:
        return managerStore_10 >= STORAGE_UPGRADE_MAX_LVL;
    default:
        // Switches, timers and repeatable items end up here and keep their buttons.
        return false;
    }
}

SwitchState SwitchStateOf(StoreItem item)
{
    if (item == STORE_FAST_CAPTURE)
        return Decode(managerStore_8, FAST_CAPTURE_NOT_BOUGHT, FAST_CAPTURE_ON);
    if (item == STORE_DISABLE_MODULES)
        return Decode(sv20ints[SV20INTS_MANAGER_DISABLEMODULES], NO_WEAR_NOT_BOUGHT, NO_WEAR_ON);
    return SwitchState::NotBought;
}

// Writing either state also marks the switch as bought, so payment must come first. Other items
// are ignored.
void SetSwitch(StoreItem item, bool on)
{
    if (item == STORE_FAST_CAPTURE)
        managerStore_8 = on ? FAST_CAPTURE_ON : FAST_CAPTURE_OFF;
    else if (item == STORE_DISABLE_MODULES)
        sv20ints[SV20INTS_MANAGER_DISABLEMODULES] = on ? NO_WEAR_ON : NO_WEAR_OFF;
}

const char* SwitchLabel(SwitchState state)
{
    if (state == SwitchState::NotBought)
        return "+";
    // The label names what a tap will do, not the present state: a switch that is on reads OFF.
    return state == SwitchState::On ? "OFF" : "ON";
}

} // namespace pages
