/*
 * Keeps a queue of log lines in memory and mirrors it in a record file. Loading has to come first,
 * since queuing, saving and sending do nothing while the handle is empty. Sending hands lines back
 * to ToLog from the front of the queue.
 */
#include "persistence/log/unsent_logs.h"

#include "persistence/log/error_log.h"
#include "persistence/online/startup_request.h"
#include "persistence/record/record.h"
#include "platform/files.h"

namespace theGame {
namespace {

constexpr const char* RECORD_CLASS = "theGame+unsentlogsCLASS";
constexpr const char* FILE_NAME = "unsent.logs";

} // namespace

void LoadUnsentLogs()
{
    // Set before the read, so that a failed read still leaves a present, empty queue that later
    // lines can join.
    unsentLogsHandle = unsentlogsCLASS{};
    try {
        unsentLogsHandle->list =
            record::Read(files::PathOf(FILE_NAME), RECORD_CLASS).Get<record::List<std::string>>("list").items;
    } catch (const std::runtime_error&) {
        // No queue yet, or none worth a fuss.
    }
}

void SaveUnsentLogs()
{
    if (!unsentLogsHandle)
        return;
    try {
        record::Write(files::PathOf(FILE_NAME),
                      record::Object(RECORD_CLASS).Add("list", record::List<std::string>{unsentLogsHandle->list}));
    } catch (const files::Error&) {
        // Logging this would only add to the queue.
    }
}

void QueueUnsentLog(const std::string& text)
{
    if (!unsentLogsHandle)
        return;
    unsentLogsHandle->list.push_back(text);
    SaveUnsentLogs();
}

void SendUnsentLogs(int max)
{
    if (!webRequest1Success || !unsentLogsHandle || unsentLogsHandle->list.empty() || !ReportsAreUploaded())
        return;
    std::vector<std::string>& queue = unsentLogsHandle->list;
    // With 7 lines and a max of 5, five leave the front and the other 2 wait for a later call.
    for (int sent = 0; sent < max && !queue.empty(); ++sent) {
        ToLog(queue.front(), /*forcenovisible=*/true, /*nofilelogs=*/true, /*unsent=*/true);
        queue.erase(queue.begin());
    }
    SaveUnsentLogs();
}

} // namespace theGame
