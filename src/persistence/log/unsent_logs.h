#pragma once

#include <optional>
#include <string>
#include <vector>

/// Log lines whose upload failed wait in a file for the next chance.
namespace theGame {

struct unsentlogsCLASS {
    std::vector<std::string> list; ///< oldest first
};

/// Absent until start-up has loaded it; nothing is queued before.
inline std::optional<unsentlogsCLASS> unsentLogsHandle;

/// A missing or damaged file gives an empty queue.
void LoadUnsentLogs();
/// A failure is ignored: the queue is still in memory.
void SaveUnsentLogs();
void QueueUnsentLog(const std::string& text);

/// Resends the oldest few lines. Does nothing before the service has answered the start-up request,
/// or while the automatic reports are off.
void SendUnsentLogs(int max = 5);

} // namespace theGame
