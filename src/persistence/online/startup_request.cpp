/*
 * Sends the start-up request and turns words found in the reply into feature flags. It passes no
 * failure handler, so without a reply the flags keep their values and the unsent log lines stay
 * queued.
 */
#include "persistence/online/startup_request.h"

#include "base/text.h"
#include "grid/economy/money.h"
#include "grid/progress/day.h"
#include "grid/progress/level.h"
#include "pages/store/store_objects.h"
#include "persistence/installation_id.h"
#include "persistence/log/unsent_logs.h"
#include "persistence/online/web_request.h"

namespace theGame {
namespace {

void OnStartupRequestReply(const myWebRequest::Reply& reply)
{
    // Must come before SendUnsentLogs, which returns at once while this is false.
    webRequest1Success = true;
    const std::string words = base::AsciiLower(reply.text);
    if (base::Contains(words, "purchaseenabled"))
        varlist::upPanel_manager_panel_purchaseenabled.Hide();
    // A reply sets this flag either way, while backupDisabled can be switched on here but not off.
    // A reply of just "BackupDisabled" gives false for the first and true for the second.
    bugTrackerDisabled = base::Contains(words, "bugtrackerdisabled");
    if (base::Contains(words, "backupdisabled"))
        backupDisabled = true;
    SendUnsentLogs();
}

} // namespace

void SendStartupRequest()
{
    myWebRequest::SendRequest({.path = "purchaseenabled.php?l=" + std::to_string(playerLvl),
                               .form = {{myWebRequest::InstallationField(),
                                         {"firststartup", GPCI::created ? "1" : "0"},
                                         {"cash", std::to_string(playerCash)},
                                         {"day", std::to_string(gameDay)}}},
                               .RequestSuccess = OnStartupRequestReply});
}

} // namespace theGame
