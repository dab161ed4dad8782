/*
 * Runs the parts of a test in forked child processes, so that the game's global state ends with
 * each run and a crash becomes a test failure. Device carries the data folder, clock and seed from
 * one run to the next. Changes made in a child's memory are lost to the parent, which sees only
 * the exit status and the end time left in a Shared value.
 */
#include "driver/device.h"

#include "driver/shared.h"
#include "platform/clocks.h"
#include "platform/debug_log.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/fork_guard.h"

#include <sys/wait.h>

namespace test {
namespace {

int FailureCount()
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? test->result()->total_part_count() : 0;
}

[[noreturn]] void RunAsChild(const std::function<void()>& body)
{
    // The child inherits the failures that the test already had, so only an increase counts
    // against this run.
    const int failuresBefore = FailureCount();
    bool threw = false;
    try {
        body();
    } catch (const std::exception& error) {
        debuglog::Print(error.what());
        threw = true;
    }
    // _Exit neither flushes the C streams nor runs destructors, so buffered output has to go out
    // first.
    std::fflush(nullptr);
    std::_Exit(threw || FailureCount() > failuresBefore ? EXIT_FAILURE : EXIT_SUCCESS);
}

} // namespace

Device::Device()
{
    options.dataFolder = folder_.Path();
    options.forests = false;
}

void Device::InChild(const std::function<void()>& body)
{
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = forkGuard::Fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        RunAsChild(body);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        ADD_FAILURE() << "the run died of signal " << WTERMSIG(status);
    else if (WEXITSTATUS(status) != EXIT_SUCCESS)
        ADD_FAILURE() << "the run failed; its own messages are above";
}

void Device::Run(const std::function<void(Player&)>& body)
{
    // Starts at the present clock, so a child that dies before it stores its end time leaves the
    // clock where it was.
    const Shared<std::int64_t> endedAt(options.wallMilliseconds);
    InChild([&] {
        Player player(options);
        body(player);
        player.Close();
        *endedAt = clocks::WallMilliseconds();
        if (!errorsExpected && debuglog::ErrorCount() > 0)
            throw std::runtime_error("the run reported errors");
    });
    options.wallMilliseconds = *endedAt;
    // The next run on this device draws other random numbers, but the same ones whenever the test
    // is repeated.
    ++options.seed;
}

void Device::Prepare(const std::function<void()>& body)
{
    InChild([&] {
        options.SetUpMachine();
        files::OpenDataFolder(options.dataFolder);
        prefs::Open();
        body();
        prefs::Close();
    });
}

void Device::PassTime(double seconds)
{
    // Works between runs: 1.5 becomes 1500 ms, which the next run starts from.
    options.wallMilliseconds += static_cast<std::int64_t>(seconds * 1000);
}

void Play(const std::function<void(Player&)>& body)
{
    Device().Run(body);
}

} // namespace test
