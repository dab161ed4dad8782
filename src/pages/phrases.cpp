/*
 * Looks up texts in the current language and formats figures for the information pages. The
 * helpers return plain strings that callers join into longer texts.
 */
#include "pages/phrases.h"

#include "base/date.h"
#include "base/utf8.h"
#include "help/page/help_topics.h"

#include <fmt/core.h>

namespace pages {

const std::string& Say(Phrase phrase)
{
    // A reference into the language table, not a copy.
    return varlist::G_LANG[phrase];
}

std::string Shout(Phrase phrase)
{
    return utf8::Upper(Say(phrase));
}

const std::string& ControllerName()
{
    // Taken from the help page's titles, as `Phrase` has no entry for it.
    return varlist::G_LANG_HELP_title[buttonScript::HELP_TOPIC_CONTROLLER];
}

std::string Amperes(std::int64_t amperes)
{
    return theGame::MyBigValueFormatter(amperes) + "A";
}

std::string Duration(std::int64_t seconds)
{
    // 8172 seconds give 2 hours, 16 minutes and 12 seconds. Hours are not wrapped into days: 90000
    // seconds read "25:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / base::SECONDS_PER_HOUR,
                       seconds % base::SECONDS_PER_HOUR / base::SECONDS_PER_MINUTE, seconds % base::SECONDS_PER_MINUTE);
}

std::string WithPercent(std::string_view amount, std::int64_t percent)
{
    // The amount arrives already formatted, and the caller works out the percentage.
    return fmt::format("{} ({}%)", amount, percent);
}

std::string Colored(std::string_view color, std::string_view text)
{
    return fmt::format("<color={}>{}</color>", color, text);
}

} // namespace pages
