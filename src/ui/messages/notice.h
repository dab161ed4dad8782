#pragma once

#include <string_view>

/// The notice box: a short message that slides in, types itself out and slides away.
namespace theGame {

/// The message is still being typed.
inline bool sendPlayerMessageActive = false;
/// Seconds until the box is hidden; counts only once the typing is over.
inline int sendPlayerMessageTimer = 0;

/// Counts the messages sent, so that a sender can tell whether the box still shows its own.
inline unsigned noticesSent = 0;

/// Replaces the notice on screen. It stays for about `seconds` after typing; an error is red and sounds.
void SendPlayerMessage(std::string_view text, int seconds, bool error);
/// The usual red notice of something that did not work.
inline void SendPlayerError(std::string_view text)
{
    constexpr int SECONDS = 3;
    SendPlayerMessage(text, SECONDS, /*error=*/true);
}

/// Lets the box slide away, without a sound; it is hidden at the next second as after a tap.
void SendNoticeAway();

/// Hides the box at once, without a sound and without moving the tutorial on.
void DiscardNotice();

/// Each tick: slides and types. `tick` is the tick counter, 0 to 49.
void StepNotice(int tick);
/// Once a second: hides the box when its time is up, and moves the tutorial on.
void CountDownNotice();

} // namespace theGame

namespace buttonScript {

/// A tap on the box: sends it away.
void CloseNotice();

} // namespace buttonScript
