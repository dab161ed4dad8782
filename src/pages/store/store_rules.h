#pragma once

#include "pages/store/store_state.h"

/// Which of the store's items can be bought, or switched, as things stand.
namespace pages {

/// An upgrade at its top level, or a one-time purchase that has been made.
bool IsSoldOut(theGame::StoreItem item);

/// Two items are switches: bought once, then turned on and off for free. All others always count as not bought.
enum class SwitchState { NotBought, On, Off };

SwitchState SwitchStateOf(theGame::StoreItem item);

void SetSwitch(theGame::StoreItem item, bool on);

/// What a tap on the item's button does: "+", "OFF" or "ON".
const char* SwitchLabel(SwitchState state);

} // namespace pages
