#pragma once

#include "platform/scene/object.h"

#include <functional>

/// Rewarded adverts. The desktop has no advert service, so a card that says as much stands in for a few seconds.
/// Handlers run from the scene's update, never from within the call that they were given to.
///
/// GRIDWRIGHT_ADVERTS=fail-load or fail-show makes the stand-in fail as a real service may.
namespace adverts {

struct ShowEvents {
    std::function<void()> rewardEarned;
    /// After the reward.
    std::function<void()> closed;
    /// In place of the other two.
    std::function<void()> failed;
};

/// Call once the scene is loaded. Gives the object that covers the screen during an advert.
scene::Object Initialize();

/// Drops the advert that is held, if any, and fetches another.
void Load(std::function<void(bool loaded)> done);
bool CanShow();
/// Uses up the held advert.
void Show(ShowEvents events);

} // namespace adverts
