// gridwright-play: see docs/testing.md.
#include "base/text.h"
#include "driver/player.h"
#include "driver/temporary_folder.h"
#include "platform/debug_log.h"

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

namespace {

constexpr std::string_view USAGE = "usage: gridwright-play [--data DIR] [--at 2026-03-10T12:00:00Z] [--zone +02:00] "
                                   "[--locale en] [--seed N] [--service URL] [--auto-time N] [--dev] [--no-forests] "
                                   "[--picture 389x691 [--pace smooth|exact] [--pictures-to DIR]] SCRIPT";

// The name "-" stands for standard input. Only the chosen stream is checked, so it does not matter
// that no file of that name opens.
std::string ReadScript(const std::string& name)
{
    std::ifstream file(name);
    std::istream& stream = name == "-" ? std::cin : file;
    if (!stream)
        throw std::runtime_error("cannot read " + name);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void Play(const std::vector<std::string>& arguments)
{
    // This first reading serves only to find the script's name. Its options are thrown away,
    // because those in the script have to be applied before them.
    const std::vector<std::string> names = test::Options().Read(arguments);
    if (names.size() != 1)
        throw std::invalid_argument(std::string(USAGE));
    const std::string script = ReadScript(names.front());

    test::Options options;
    // A first line with "#!" may carry options of its own. The command line is read after it and
    // wins: with --seed 5 in the script and --seed 7 outside, the seed is 7. Words that are not
    // options, such as the "#!" itself, are dropped here.
    if (script.starts_with("#!"))
        options.Read(base::Split(script.substr(0, script.find('\n')), ' '));
    options.Read(arguments);
    // Declared before the player, so that the temporary folder outlives it.
    std::optional<test::TemporaryFolder> folder;
    if (options.dataFolder.empty())
        options.dataFolder = folder.emplace().Path();

    test::Player player(options);
    player.Do(script);
    player.Close();
    // Printed before the errors are looked at, so a run that reported errors still shows its
    // figures.
    if (const test::PictureCheck* check = player.PictureChecked())
        fmt::print("picture: {}\n", check->Figures().Summary());
    if (debuglog::ErrorCount() > 0)
        throw std::runtime_error("the run reported errors");
}

} // namespace

int main(int count, char** arguments)
{
    int status = EXIT_SUCCESS;
    try {
        Play({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        debuglog::Print(error.what());
        status = EXIT_FAILURE;
    }
    // No destructor may write anything after "kill".
    std::fflush(nullptr);
    std::_Exit(status);
}
