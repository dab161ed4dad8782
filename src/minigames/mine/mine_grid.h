// The shaft and its file.
#pragma once

#include <string>

namespace mineScript {

/// The current slot's mine file; set at start-up.
inline std::string MINE_PATH_FILE;

/// Writes the shaft to its file if it has changed.
void Save();

} // namespace mineScript
