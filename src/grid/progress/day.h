#pragma once

namespace theGame {

/// The number of today, from 1 once a game is loaded.
inline int gameDay = 0;

/// Midnight: records the day's supply, rewards a full one and starts the next day.
void NextDay();
/// Now and then, offers about an hour's income for watching an advert.
void InsertDailyRewardedAdCashNotify();

} // namespace theGame
