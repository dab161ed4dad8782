/*
 * Starts the desktop game from the command line. main answers or refuses the options, and Play
 * reads the environment, launches the app and gives its callbacks to the window's loop. A
 * std::exception thrown on the way comes back to main, which prints it and returns a failing
 * status.
 */
#include "app/app.h"
#include "platform/debug_log.h"
#include "platform/desktop/desktop.h"
#include "platform/device.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

// Kept apart from EXIT_FAILURE, so that a script can tell a wrong command line from a game that
// failed.
constexpr int EXIT_USAGE = 2;

constexpr std::string_view HELP = R"(Usage: gridwright [--help | --version | --fresh-drawings FOLDER]

Build an electric power grid and sell its energy against the real clock.

  --fresh-drawings FOLDER  for a test of the window: at each SIGUSR1, draws the scene afresh into
                           FOLDER/fresh.png and stops (SIGSTOP) once the window shows that scene

Settings, from the environment:
  GRIDWRIGHT_DATA_DIR      the folder of the saves (default: $XDG_DATA_HOME/gridwright,
                           or ~/.local/share/gridwright)
  GRIDWRIGHT_SERVICE_URL   the address of the game's web service; with none, nothing is sent
  GRIDWRIGHT_ADVERTS       fail-load or fail-show: makes the advert stand-in fail
  LANGUAGE, LC_ALL, LANG   the language of a new game

For whoever runs a web service, the names of its scripts and its word that waives the clock check:
  GRIDWRIGHT_LOG_SCRIPT, GRIDWRIGHT_BACKUP_SCRIPT, GRIDWRIGHT_BUG_REPORT_SCRIPT,
  GRIDWRIGHT_CLOCK_OVERRIDE_WORD
)";

std::string Environment(const char* name, const std::string& otherwise = "")
{
    // A variable that is set but empty counts as set here: an empty GRIDWRIGHT_SERVICE_URL turns
    // the service off instead of bringing back the default address.
    const char* value = std::getenv(name);
    return value ? value : otherwise;
}

std::string DataFolder()
{
    // For folders, unlike the service address, empty means the same as unset, and the search goes
    // on to the next variable. With only HOME=/home/me, the result is
    // /home/me/.local/share/gridwright.
    if (std::string folder = Environment("GRIDWRIGHT_DATA_DIR"); !folder.empty())
        return folder;
    if (const std::string data = Environment("XDG_DATA_HOME"); !data.empty())
        return data + "/gridwright";
    if (const std::string home = Environment("HOME"); !home.empty())
        return home + "/.local/share/gridwright";
    throw std::runtime_error("there is no home folder to keep the saves in; set GRIDWRIGHT_DATA_DIR");
}

void Play(const std::filesystem::path& freshDrawings)
{
    const app::Settings settings{DataFolder(), Environment("GRIDWRIGHT_SERVICE_URL", DEFAULT_SERVICE_URL)};
    // Detect replaces the whole record, so the two fields below must be set after it. They must
    // also be set before app::Launch, which reads developmentBuild.
    device::info = device::Detect();
    device::info.developmentBuild = DEVELOPMENT_BUILD;
    // Only the service could tell a wrong clock, so without one the setting counts as unknown.
    device::info.automaticTime = settings.serviceAddress.empty() ? -1 : 1;

    desktop::Connect();
    app::Launch(settings);
    desktop::Run({.frame = app::RunFrame, .pause = app::Pause, .resume = app::Resume, .close = app::Close},
                 freshDrawings);
    // Has to wait until the loop has returned, because the callbacks still commit preferences in
    // the data folder that this closes.
    app::Shutdown();
}

} // namespace

int main(int count, char** arguments)
{
    const std::string_view option = count > 1 ? arguments[1] : "";
    if (count == 2 && option == "--help") {
        fmt::print("{}", HELP);
    } else if (count == 2 && option == "--version") {
        // The count is checked along with the name, so "--version extra" falls through to the
        // usage error, as does --fresh-drawings without a folder.
        fmt::print("Gridwright {}\n", device::Version());
    } else if (count > 1 && (count != 3 || option != "--fresh-drawings")) {
        fmt::print(stderr, "{}", HELP);
        return EXIT_USAGE;
    } else {
        try {
            // An empty path stands for a normal game without the option.
            Play(count == 3 ? arguments[2] : "");
        } catch (const std::exception& error) {
            debuglog::Print(std::string("gridwright: ") + error.what());
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
