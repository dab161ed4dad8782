/*
 * Runs a measurement in a forked child and brings one double back through a pipe.
 * MeasureOnFullBoard has a first child build the board in one folder, which is then copied for
 * each iteration, while MeasureOnNewGame skips the building. The seconds go to SetIterationTime,
 * so the benchmarks must be registered with manual time.
 */
#include "full_board.h"

#include "driver/player.h"
#include "driver/temporary_folder.h"
#include "support/boards.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>

namespace bench {
namespace {

/// What `body` returns in a child process; nothing when the child dies.
std::optional<double> InChild(const std::function<double()>& body)
{
    int ends[2];
    if (pipe(ends) != 0)
        return std::nullopt;
    double result = 0;
    const pid_t child = fork();
    if (child == 0) {
        result = body();
        // _exit leaves without unwinding the stack or running exit handlers, which the child holds
        // only as copies of the parent's.
        _exit(write(ends[1], &result, sizeof result) == sizeof result ? 0 : 1);
    }
    // The parent gives up its write end before reading. Otherwise a child that died without
    // writing would leave the read waiting for ever, instead of ending it with zero bytes.
    close(ends[1]);
    const bool answered = read(ends[0], &result, sizeof result) == sizeof result;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return answered ? std::optional(result) : std::nullopt;
}

test::Options OptionsFor(const test::TemporaryFolder& folder)
{
    test::Options options;
    options.dataFolder = folder.Path();
    return options;
}

} // namespace

double SecondsPerCall(int repeats, const std::function<void()>& call)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
        call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeats;
}

void MeasureOnFullBoard(benchmark::State& state, const std::function<double(const test::Options&)>& measure)
{
    const test::TemporaryFolder original;
    const auto saveFullBoard = [&] {
        test::Player player(OptionsFor(original));
        test::BuildFullBoard();
        player.Close();
        // The number itself is not used, but InChild needs an answer to tell a finished child from
        // a dead one.
        return 0.0;
    };
    // An error set before the loop makes the loop below run no iterations.
    if (!InChild(saveFullBoard))
        state.SkipWithError("the board could not be built");

    for ([[maybe_unused]] auto iteration : state) {
        const test::TemporaryFolder copy;
        std::filesystem::copy(original.Path(), copy.Path());
        const std::optional<double> seconds = InChild([&] { return measure(OptionsFor(copy)); });
        if (!seconds) {
            state.SkipWithError("the game did not survive the measurement");
            break;
        }
        state.SetIterationTime(*seconds);
    }
}

void MeasureOnNewGame(benchmark::State& state, const std::function<double(const test::Options&)>& measure)
{
    for ([[maybe_unused]] auto iteration : state) {
        const test::TemporaryFolder folder;
        const std::optional<double> seconds = InChild([&] { return measure(OptionsFor(folder)); });
        if (!seconds) {
            state.SkipWithError("the game did not survive the measurement");
            break;
        }
        state.SetIterationTime(*seconds);
    }
}

} // namespace bench
