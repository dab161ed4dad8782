#include "persistence/rewards/rewarded_adverts.h"

#include "base/numeric.h"
#include "grid/economy/money.h"
#include "notify/notification_text.h"
#include "notify/notifications.h"
#include "notify/saved_ints.h"
#include "persistence/clock/game_clock.h"
#include "persistence/installation_id.h"
#include "persistence/rewards/reward_grant.h"
#include "platform/adverts.h"
#include "platform/clocks.h"
#include "ui/format.h"
#include "ui/input/wiring.h"
#include "ui/lang/tables.h"
#include "ui/messages/notice.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <utility>

void theGame::InsertRewardedAdCashNotify(std::uint64_t cash)
{
    constexpr int TEXT_CASH_OFFER = 81;
    const std::string price = FormatPrice(cash, /*putemptychar=*/true);
    notifyScript::AddElement(notifyScript::NOTIFY_AD_CASH_REWARD, price,
                             notifyScript::NotifyText(TEXT_CASH_OFFER, {price}), base::Saturate<int>(cash));
}

namespace rewardedScript {
namespace {

using namespace theGame;

constexpr int TEXT_WAIT = 69;
constexpr int TEXT_NO_ADVERT = 102;
constexpr int WAIT_NOTICE_SECONDS = 2;
constexpr int LOADING_NOTICE_SECONDS = 14;
constexpr int LOADED_NOTICE_SECONDS = 3;
/// The cool-down, less a little for the two clocks not agreeing.
constexpr int LEAST_SECONDS_BETWEEN_REWARDS = AD_COOLDOWN - 2;

enum class Supply {
    None,        ///< nothing has been asked for since the last advert
    Loading,     ///< or loaded
    Unavailable, ///< a load has failed; none is tried again in this run
};

Supply supply = Supply::None;
/// The real-time counter at the last attempt to show an advert.
double adStartTime = 0;
/// The service has seen rewards come faster than the cool-down allows.
bool rewardsCameTooFast = false;

void OnAdLoaded(bool loaded)
{
    if (!loaded) {
        supply = Supply::Unavailable;
        return SendPlayerError(varlist::G_LANG[TEXT_NO_ADVERT]);
    }
    SendPlayerMessage("Ad loaded.", LOADED_NOTICE_SECONDS, /*error=*/false);
    Sound(varlist::soundBuy2);
}

void LoadRewardedAd()
{
    supply = Supply::Loading;
    adverts::Load(OnAdLoaded);
}

/// The reply is the time of this installation's previous reward.
void OnRewardReportReply(const myWebRequest::Reply& reply)
{
    const std::optional<base::DateTime> previous = base::DateTime::FromText(reply.text);
    if (!previous)
        return;
    const std::int64_t elapsed = ConvertNowTimeToDateTime().ToSeconds() - previous->ToSeconds();
    if (elapsed < LEAST_SECONDS_BETWEEN_REWARDS - base::Trunc<std::int64_t>(clocks::RealTime() - adStartTime))
        rewardsCameTooFast = true;
}

void staticHandleUserEarnedReward()
{
    if (const std::uint64_t cash = std::exchange(advertisementRewardCash, 0)) {
        AddPlayerCash(cash, /*ignore=*/false, /*startup=*/false);
        Sound(varlist::soundCollect);
    } else {
        GrantPoints(ADVERT_POINTS);
    }
    watchedAds = base::SaturatingAdd(watchedAds, 1);
    SecureReward(RewardKind::Advert, OnRewardReportReply);
}

bool ShowRewardedAd()
{
    adStartTime = clocks::RealTime();
    if (!adverts::CanShow())
        return false;
    adverts::Show({.rewardEarned = staticHandleUserEarnedReward,
                   .closed = [] { supply = Supply::None; },
                   .failed = LoadRewardedAd});
    return true;
}

/// Tells the player why not.
bool MayWatchAdvert()
{
    if (!GPCI::Require("0xF5:rew:A1"))
        return false;
    const int cooldown = sv20ints[SV20INTS_AD_COOLDOWN];
    if (!ADS_ENABLED)
        SendPlayerError("Ads temporarily disabled.");
    else if (rewardsCameTooFast)
        SendPlayerError("There is no reward ad to display.");
    else if (cooldown > 0)
        SendPlayerMessage(fmt::format("{} {}s.", varlist::G_LANG[TEXT_WAIT], cooldown), WAIT_NOTICE_SECONDS,
                          /*error=*/true);
    else
        return true;
    return false;
}

} // namespace

void StartAdverts()
{
    // The stand-in's card is part of our own scene, where presses reach the board unless they are stopped.
    buttonScript::AddPointerDownListener(adverts::Initialize());
}

bool staticUserChoseToWatchAd()
{
    if (!MayWatchAdvert())
        return false;
    if (ShowRewardedAd()) {
        Sound(varlist::soundSelect1);
        sv20ints[SV20INTS_AD_COOLDOWN] = AD_COOLDOWN;
        return true;
    }
    if (supply == Supply::Unavailable) {
        SendPlayerError(varlist::G_LANG[TEXT_NO_ADVERT]);
        return false;
    }
    SendPlayerMessage("Loading...", LOADING_NOTICE_SECONDS, /*error=*/false);
    Sound(varlist::soundSelect1);
    if (supply == Supply::None)
        LoadRewardedAd();
    return false;
}

void UserChoseToWatchAd()
{
    advertisementRewardCash = 0;
    staticUserChoseToWatchAd();
}

} // namespace rewardedScript
