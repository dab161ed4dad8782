#pragma once

#include <string>

namespace notifyScript {

/// The current slot's notification file; set at start-up, before loading.
inline std::string SAVE_PATH;

/// Queues the stored rows. Once per run; a missing or damaged file gives an empty list.
void LoadData();

/// Replaces the file when the rows changed. A failed write keeps the old file and is tried again next time.
void SaveData();

} // namespace notifyScript
