#pragma once

namespace minigames {

/// Before the last save of a run: ends whatever is being played, so that no bet, hit or lit bomb is lost.
void SettleBeforeExit();

} // namespace minigames
