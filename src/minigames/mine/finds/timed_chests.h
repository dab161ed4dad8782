// Opened chests that fill again while the player stays: two yellow ones a minute, and a green one that does not wait.
#pragma once

namespace mineScript {

/// Seconds that the timed green chest has left; 0 when there is none.
inline int randomSpawnDeleteTime = 0;

/// Every second on the page.
void TimedChestsSecond();

/// The chest in that cell has been collected; counts it if it was the timed green one.
void CatchTimedChest(int idx);

/// Turns a waiting green chest back into an opened one.
void ExpireTimedChest();

} // namespace mineScript
