/*
 * Turns a typed line into a command call. The line is split at blanks, its first word is
 * normalised by CommandWord, and that word is tried against the bulk commands, then the shipped
 * ones, then, while VERSION_STABLE is false, the development ones. The first table that knows the
 * word wins. The remaining words go to the handler as typed, and an unknown word draws a
 * complaint.
 */
#include "help/console/console.h"

#include "base/utf8.h"
#include "help/bulk/bulk_panel.h"
#include "help/bulk/bulk_selection.h"
#include "help/console/console_command.h"
#include "help/console/dev_switches.h"
#include "help/page/help_page_objects.h"

#include <algorithm>

namespace theGame {
namespace {

constexpr int SHORTEST_COMMAND = 2;

/// Capitals and underscores do not matter.
std::string CommandWord(std::string_view typed)
{
    // "Connect_Wire" and "connectwire" both become "connectwire".
    return base::ReplaceAll(utf8::Lower(typed), "_", "");
}

bool OpenBulkCommand(const std::string& word)
{
    using namespace buttonScript::classAdvancedPage;
    const auto found =
        std::ranges::find(Commands, word, [](const CommandInfo& info) { return CommandWord(info.name); });
    if (found == Commands.end())
        return false;
    // The position in Commands is the number by which the panel knows the command, so the order of
    // that table matters here.
    ShowCommandTool(static_cast<int>(found - Commands.begin()));
    return true;
}

bool RunFrom(std::span<const console::Command> commands, std::string_view word, const console::Arguments& arguments)
{
    const auto found = std::ranges::find(commands, word, &console::Command::word);
    if (found == commands.end())
        return false;
    found->run(arguments);
    return true;
}

int RunWords(const std::vector<std::string>& words)
{
    // A single character is dropped without a complaint.
    if (utf8::Length(words.front()) < SHORTEST_COMMAND)
        return 0;

    const std::string word = CommandWord(words.front());
    const console::Arguments arguments{{words.begin() + 1, words.end()}};
    // The chain stops at the first table that takes the word, so no two handlers run.
    const bool known = OpenBulkCommand(word) || RunFrom(console::ShippedCommands(), word, arguments) ||
                       (!VERSION_STABLE && RunFrom(console::DevelopmentCommands(), word, arguments));
    if (!known)
        console::Complain("Unknown command '" + word + "'", "orange");
    return 1;
}

} // namespace

int OnCommand()
{
    const std::vector<std::string> words = base::Split(varlist::CommandLine_InputField.GetText(), ' ');
    varlist::CommandLine_InputField.SetText("");
    return RunWords(words);
}

int Command(std::string_view command)
{
    RunWords(base::Split(command, ' '));
    return 1;
}

} // namespace theGame
