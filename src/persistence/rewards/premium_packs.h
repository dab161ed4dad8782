#pragma once

namespace rewardedScript {

/// Start callback, after the scene is bound: connects to the advert service and the store.
void Start();

/// The manager store's two pack buttons. The points arrive when the store reports the purchase.
void Buy50P();
void Buy200P();

} // namespace rewardedScript
