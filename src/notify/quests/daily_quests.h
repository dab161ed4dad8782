#pragma once

/// The quests that the day change hands out.
namespace theGame {

/// Counts a fully supplied day into the streak; any other day starts the streak afresh.
void UpdateStreakQuests(bool fullSupplyDay);

/// Replaces yesterday's daily quest by the next of the rotation. Call it after the day number has risen.
void InsertDailyQuest();

} // namespace theGame
