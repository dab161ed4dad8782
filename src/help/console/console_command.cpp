/*
 * Reads number arguments with fallbacks and shows the answers of the commands. Text is escaped on
 * its way out, so brackets in it do not act as tags.
 */
#include "help/console/console_command.h"

#include "platform/scene/rich_text.h"
#include "ui/messages/player_text.h"
#include "ui/messages/pop_up.h"

#include <fmt/core.h>

namespace console {

int Arguments::NonNegativeOr(int fallback) const
{
    // Missing and negative share one test: "0" gives 0, while "-5" and no word give the fallback.
    const int number = Number().value_or(-1);
    return number >= 0 ? number : fallback;
}

int Arguments::InRangeOr(int low, int high, int fallback) const
{
    // A missing number becomes the fallback, which draws no complaint as long as it lies within
    // the range itself.
    const int number = Number().value_or(fallback);
    if (number >= low && number <= high)
        return number;
    Complain(fmt::format("Parameter1 range is {}-{}. Set to default.", low, high));
    return fallback;
}

void Say(std::string_view text, int seconds)
{
    theGame::ShowPlayerText(scene::EscapeRichText(text), seconds, false, true);
}

void Complain(std::string_view text, std::string_view color)
{
    // Only the text is escaped, since the colour tag around it must work; `color` goes in as it
    // is.
    theGame::ShowPlayerText(fmt::format("<color={}>{}</color>", color, scene::EscapeRichText(text)), NORMAL_SECONDS,
                            false, true);
}

void ShowList(std::string_view text)
{
    theGame::ShowPopUpText(scene::EscapeRichText(text), theGame::POP_UP_SMALL_FONT_SIZE);
}

} // namespace console
