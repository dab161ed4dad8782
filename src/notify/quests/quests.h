#pragma once

#include "notify/notification_types.h"

#include <cstdint>

/// Quests are notification rows whose value is their progress. Counters are advanced with
/// `IncreaseElementVarByType`; events and changed totals are reported with `CheckQuest`.
namespace notifyScript {

/// The kWh that the daily capacitor quest asks for; follows the level.
inline int QUEST_VAR_043_01 = 0;

/// Wires bought with the slide gesture in this run.
inline int count_of_slidemodefastconnects = 0;

/// Posts the row of a quest. Any other type changes nothing.
void StartQuest(NotifyType type);

/// When the quest is running and its goal is met: pays it and starts its successors.
void CheckQuest(NotifyType type);

// Events that several quests wait for.

/// A hand-cranked generator has reached its full charge.
void ReportFullCrank();
/// The player has sold stored energy by hand.
void ReportStoredEnergySold(std::uint64_t kWh, bool fromCapacitor);
/// The produced power may have changed.
void ReportPowerChanged();
/// The tapping game's lifetime score has grown.
void ReportTappingHit();

} // namespace notifyScript
