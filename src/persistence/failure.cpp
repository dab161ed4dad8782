/*
 * Ends a run in a fixed order: raise the global flag, switch uploads on, log the reason, then try
 * to put it on the screen. The log comes before the screen so that the reason is recorded even
 * when there is no scene yet.
 */
#include "persistence/failure.h"

#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "platform/clocks.h"
#include "platform/debug_log.h"
#include "platform/host.h"
#include "ui/messages/player_text.h"
#include "ui/objects/screen_objects.h"

#include <fmt/core.h>

namespace varlist {
namespace {

constexpr int MESSAGE_SECONDS = 100;

std::string UtcStamp()
{
    const base::DateTime now = clocks::UtcNow();
    return fmt::format("{:04}{:02}{:02} {:02}{:02}{:02}", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

void ShowFailureScreen(const std::string& errorcode)
{
    background_text.Hide();
    background.SetColorAlpha(1); // it may have been fading
    background.Show();
    closeApp.Show();
    diskNode.Show();
    diskNode.SetColor(colors::RED);
    theGame::ShowPlayerText("\nAN ERROR OCCURRED\n\n" + errorcode, MESSAGE_SECONDS, /*error=*/false, /*erase=*/true);
}

} // namespace

void Failure(const std::string& errorcode, const std::string& additionalText) noexcept
{
    globalFailure = true;
    // We need to hear of this one, so the automatic reports go back on.
    PrefsCache::SetInt("reportbugs", 0);
    // The stamp also makes the same failure at a later second a different text, which ToLog would
    // otherwise drop as a repeat.
    theGame::ToLog(fmt::format("{} [{}]{}", errorcode, UtcStamp(), additionalText));
    try {
        ShowFailureScreen(errorcode);
    } catch (const std::exception&) {
        // Swallowed here because an exception leaving this noexcept function would terminate the
        // process.
        debuglog::Print("failed before there was a screen to say so: " + errorcode);
    }
}

} // namespace varlist

void buttonScript::ForceHardCloseApp()
{
    host::Quit();
}
