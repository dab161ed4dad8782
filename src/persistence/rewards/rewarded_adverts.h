#pragma once

#include <cstdint>

namespace theGame {

/// Seconds from one advert to the next.
inline constexpr int AD_COOLDOWN = 300;

inline bool ADS_ENABLED = true;
/// Adverts rewarded in this slot.
inline int watchedAds = 0;

/// Posts a notification that offers this much cash for watching an advert.
void InsertRewardedAdCashNotify(std::uint64_t cash);

} // namespace theGame

namespace rewardedScript {

/// Premium points for an advert that no cash was offered for.
inline constexpr int ADVERT_POINTS = 2;

/// What the next advert pays in place of points; 0 for points.
inline std::uint64_t advertisementRewardCash = 0;

/// Connects to the advert service.
void StartAdverts();

/// Shows an advert if one is ready, and answers whether it did. Otherwise it loads one or tells the player why not.
bool staticUserChoseToWatchAd();
/// The manager store's advert button: an advert for points.
void UserChoseToWatchAd();

} // namespace rewardedScript
