#pragma once

#include "notify/notification_types.h"

namespace notifyScript {

/// Announces a row posted into the open drawer.
void PlayShownPostSound();

/// Announces a queued row, unless its type was announced in the last few seconds.
void PlayQueuedPostSound(NotifyType type);

/// Keeps queued posts of a type silent for a few seconds.
void NotifyPreventSoundOnResent(NotifyType type);

/// Once a second: counts the muted types down.
void CountDownSoundMutes();

} // namespace notifyScript
