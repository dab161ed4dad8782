#include "grid/progress/new_game.h"

#include "base/text.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "grid/progress/level.h"
#include "grid/regions.h"
#include "notify/maintenance/modules.h"
#include "notify/saved_ints.h"
#include "pages/drawers/rewards.h"
#include "pages/top_panel/controller_switch.h"
#include "persistence/clock/game_clock.h"
#include "persistence/log/debug_text.h"
#include "platform/device.h"
#include "ui/lang/languages.h"

#include <algorithm>

namespace theGame {
namespace {

/// The state of the store's wear switch while it has never been bought.
constexpr int WEAR_SWITCH_NOT_BOUGHT = 2;

int GetSystemLanguage()
{
    const auto match = std::ranges::find(varlist::LANGS, base::AsciiUpper(device::info.language));
    return varlist::ValidLanguage(static_cast<int>(match - varlist::LANGS.begin()));
}

} // namespace

void BeginFirstStartup()
{
    Regions_active.fill(false);
    AddPlayerCash(START_MONEY, true, true);
    PlayerBuyGras(GetRegion(START_REGION_XY, START_REGION_XY));

    ScheduleLevelCheckFromNow();
    rewardCasino = CASINO_COUNTER_MAX;
    rewardDaily = true;
    varlist::SET_LANGUAGE(GetSystemLanguage());

    // The name may have been left blank a moment ago, when the region was not yet bought.
    currentRegion = NO_REGION;
    SetRegion(START_REGION_XY, START_REGION_XY);
    AppendDebugText("\nfirst startup");
    buttonScript::PowerGridOff();

    day_supply_counter = ConvertNowTimeToDateTime().SecondOfDay();
    sv20ints[SV20INTS_MANAGER_DISABLEMODULES] = WEAR_SWITCH_NOT_BOUGHT;
    maintenanceScript::SetStandardHealths();
}

} // namespace theGame
