/*
 * Builds notification strings by filling numbered placeholders in the language table's texts, and
 * composes the shared warning title and the day headings from them or from page phrases.
 */
#include "notify/notification_text.h"

#include "base/text.h"
#include "base/utf8.h"
#include "pages/phrases.h"
#include "ui/format.h"
#include "ui/lang/tables.h"

#include <fmt/core.h>

namespace notifyScript {
namespace {

constexpr int TEXT_WARNING_TITLE = 3;

} // namespace

std::string FormatNotifyString(int langid, int textid, const std::vector<std::string>& args)
{
    std::string text = varlist::G_LANG_NOTIFY.At(langid, textid);
    // Index 0 fills "[000]" and index 12 fills "[012]"; a placeholder without an argument stays in
    // the text.
    for (std::size_t index = 0; index < args.size(); ++index)
        text = base::ReplaceAll(text, fmt::format("[{:03}]", index), args[index]);
    return text;
}

std::string NotifyText(int textid, const std::vector<std::string>& args)
{
    return FormatNotifyString(varlist::LANGUAGE, textid, args);
}

std::string WarningTitle()
{
    return NotifyText(TEXT_WARNING_TITLE);
}

std::string DayTitle(int day)
{
    // Lowering everything before raising the first letter makes the phrase's own capitals
    // irrelevant.
    return fmt::format("{} {}", theGame::ToUpperFirstCharacter(utf8::Lower(pages::Say(pages::TEXT_DAY))), day);
}

} // namespace notifyScript
