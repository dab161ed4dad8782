// The atlas's flag quiz.
#pragma once

namespace mapScript {

/// Seconds until the quiz pays again; the one-second timer counts it down.
inline int quiz_lastReward = 0;

} // namespace mapScript
