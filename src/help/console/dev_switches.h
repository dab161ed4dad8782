// The switches that set a development build apart.
#pragma once

namespace theGame {

/// True in the shipped game. While false, the console takes its development commands and some figures get more digits.
inline bool VERSION_STABLE = true;
/// A spare switch for experiments; the console's "debug2" flips it.
inline bool DEBUG2 = false;

} // namespace theGame
