#pragma once

#include "platform/scene/object.h"

/// A page that opens by itself cannot be left at once, so that a stray tap does not dismiss it unread.
namespace theGame {

constexpr int POP_PAGE_COOLDOWN = 3;

/// Seconds until the page may be left.
inline int popPageCooldown = 0;
/// The page's back button, not interactable until the cooldown ends.
inline scene::Object popPageCooldownDisabledNode;

/// Starts the cooldown for the page that has just opened.
void LockPoppedPage(scene::Object backButton);
/// Once a second.
void CountDownPopPageCooldown();
bool IsPoppedPageLocked();

} // namespace theGame
