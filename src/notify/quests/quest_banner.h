#pragma once

#include "platform/scene/object.h"

namespace varlist {

inline scene::Object questCompleted;
inline scene::Object questCompleted_TextTransform;

void BindQuestBanner();

} // namespace varlist

namespace notifyScript {

/// Plays the "quest completed" banner, or owes it while the start-up curtain is in the way.
void AnnounceCompletedQuest();

/// The start-up curtain has cleared enough: plays the banner if one is owed.
void PlayOwedQuestBanner();

/// Every game tick.
void StepQuestBanner();

} // namespace notifyScript
