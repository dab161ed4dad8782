/*
 * Lists, shows and sets registered variables by name. Each command first has its words sorted into
 * a Query, where the number of words decides whether a class was named. VariablesOf then supplies
 * the variables of that class, which are searched or filtered. A wrong number of words ends a
 * command without an answer, while an unknown name or class is reported.
 */
#include "help/console/inspector.h"

#include "base/utf8.h"
#include "help/console/log_viewer.h"
#include "help/console/variable_registry.h"
#include "platform/debug_log.h"

#include <fmt/core.h>

#include <algorithm>

namespace console {
namespace {

/// The arguments of an inspector command, with the optional class taken off their front.
struct Query {
    std::string className = "theGame";
    std::string prefix; ///< "class." when the class was named.
    std::span<const std::string> words;
};

// `wordsAfterClass` is the count without a class. With 1, "cash" is a name in the default class,
// "shop cash" is a name in class "shop", and three words give nothing.
std::optional<Query> ReadQuery(const Arguments& arguments, std::size_t wordsAfterClass)
{
    const std::span<const std::string> words = arguments.words;
    // The class name keeps its default here. The words are only a view into `arguments`, so a
    // Query must not outlive them.
    if (words.size() == wordsAfterClass)
        return Query{.prefix = "", .words = words};
    if (words.size() == wordsAfterClass + 1 && !words.front().empty())
        return Query{words.front(), words.front() + ".", words.subspan(1)};
    return std::nullopt;
}

/// The same for a command that names one variable; it does nothing when one of its words is empty.
std::optional<Query> ReadVariableQuery(const Arguments& arguments, std::size_t wordsAfterClass)
{
    return std::ranges::any_of(arguments.words, &std::string::empty) ? std::nullopt
                                                                     : ReadQuery(arguments, wordsAfterClass);
}

const Variable* FindVariable(const Query& query)
{
    // The name must match exactly, capitals included, unlike the filter in List. The query needs
    // at least one word, which ReadVariableQuery ensures for both callers.
    const std::span<const Variable> variables = VariablesOf(query.className);
    const auto found = std::ranges::find(variables, query.words.front(), &Variable::name);
    return found == variables.end() ? nullptr : &*found;
}

void SayUnknown(const Query& query)
{
    Say(fmt::format("Unknown variable name '{}{}'", query.prefix, query.words.front()), LONG_SECONDS);
}

void List(const std::string& className, std::string_view filter)
{
    const std::span<const Variable> variables = VariablesOf(className);
    if (variables.empty()) {
        Say(fmt::format("Unknown class '{}'\n \nNo variables are registered under that name.", className),
            LONG_SECONDS);
        return;
    }
    std::string list;
    // Counts the matches, not the positions in the registry, so the same variable can have another
    // number under another filter.
    int number = 0;
    for (const Variable& variable : variables) {
        if (!base::Contains(base::AsciiLower(variable.name), base::AsciiLower(filter)))
            continue;
        // Matches before the start are still counted, so numbers do not shift: with a start of 2
        // and four matches, the list shows 2 and 3.
        if (number >= theGame::varlistStartIdx)
            list += fmt::format("{}\t{}{}\n", number, variable.name,
                                theGame::varlistNoValue ? "" : " = " + variable.Text());
        ++number;
    }
    // Cut by characters, so the last row may end in the middle.
    ShowList(utf8::Substring(list, 0, theGame::MAX_LIST_LENGTH));
}

} // namespace

void ListVariables(const Arguments& arguments)
{
    if (const std::optional<Query> query = ReadQuery(arguments, 0))
        List(query->className, "");
}

void ListMatchingVariables(const Arguments& arguments)
{
    if (const std::optional<Query> query = ReadQuery(arguments, 1))
        List(query->className, query->words.front());
}

void ShowVariable(const Arguments& arguments)
{
    const std::optional<Query> query = ReadVariableQuery(arguments, 1);
    if (!query)
        return;
    if (const Variable* variable = FindVariable(*query))
        Say(fmt::format("{}{}={}", query->prefix, variable->name, variable->Text()), LONG_SECONDS);
    else
        SayUnknown(*query);
}

void SetVariable(const Arguments& arguments)
{
    const std::optional<Query> query = ReadVariableQuery(arguments, 2);
    if (!query)
        return;
    // Exactly two words are left after the class, so the front is the name and the back is the
    // value.
    const std::string assignment = fmt::format("{}{}={}", query->prefix, query->words.front(), query->words.back());
    const Variable* variable = FindVariable(*query);
    // The pointer is tested before Set is called. A value that Set turns down takes the same path
    // as an unknown name, and the debug log then holds the whole assignment.
    if (variable && variable->Set(query->words.back())) {
        Say(assignment, LONG_SECONDS);
        return;
    }
    debuglog::Print("setval: cannot set " + assignment);
    SayUnknown(*query);
}

} // namespace console
