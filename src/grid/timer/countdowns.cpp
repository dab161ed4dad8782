/*
 * Lets a given number of seconds pass on timers held elsewhere and tells the player which store
 * items have just run out. RunTimedItems hands the countdowns to RunDown, whose true result marks
 * the one call that emptied a timer, so an expiry is announced once.
 */
#include "grid/timer/countdowns.h"

#include "grid/progress/level.h"
#include "minigames/mine/market_offers.h"
#include "notify/notification_text.h"
#include "notify/notifications.h"
#include "notify/saved_ints.h"
#include "pages/drawers/rewards.h"
#include "pages/store/store_state.h"

#include <algorithm>

namespace theGame {
namespace {

void AnnounceExpiry(StoreItem item)
{
    using namespace notifyScript;
    constexpr int TEXT_ITEM_EXPIRED = 8;
    const std::string title(ManagerStoreTitle[item]);
    AddElement(NOTIFY_BLANK, title, NotifyText(TEXT_ITEM_EXPIRED, {title}));
}

} // namespace

bool RunDown(int& timer, int seconds)
{
    // A timer already at 0 reports false: 3 less 5 gives 0 and true, the next call false.
    if (timer <= 0)
        return false;
    timer = std::max(timer - seconds, 0);
    return timer == 0;
}

void RunTimedItems(int seconds)
{
    if (RunDown(managerStore_managerTimer, seconds))
        AnnounceExpiry(STORE_MANAGER);
    if (RunDown(sv20ints[SV20INTS_MANAGER_SLOWMODULES], seconds))
        AnnounceExpiry(STORE_SLOW_MODULES);
    // The timer already stands at 0 when UpdateGlobalVariables runs.
    if (RunDown(managerStore_1, seconds)) {
        UpdateGlobalVariables();
        AnnounceExpiry(STORE_PRICE_BONUS);
    }

    // These run out without a notification, so the results are dropped.
    RunDown(managerStore_0, seconds);
    RunDown(reward1Hour, seconds);
    RunDown(sv20ints[SV20INTS_AD_COOLDOWN], seconds);
    // Bought spins can put the counter above the mark at which free ones stop.
    if (rewardCasino < CASINO_COUNTER_MAX)
        rewardCasino = std::min(rewardCasino + seconds, CASINO_COUNTER_MAX);
    mineScript::TimerMarketPlace(seconds);
}

} // namespace theGame
