#include "support/fork_guard.h"

#include <condition_variable>
#include <mutex>

#include <unistd.h>

namespace test::forkGuard {
namespace {

std::mutex mutex;
std::condition_variable idle;
int working = 0;

} // namespace

void Begin()
{
    const std::lock_guard lock(mutex);
    ++working;
}

void Rest()
{
    {
        const std::lock_guard lock(mutex);
        --working;
    }
    idle.notify_all();
}

Work::Work()
{
    Begin();
}

Work::~Work()
{
    Rest();
}

pid_t Fork()
{
    // Held across the fork, so that no thread starts work in the meantime; the child never takes it.
    std::unique_lock lock(mutex);
    idle.wait(lock, [] { return working == 0; });
    return fork();
}

} // namespace test::forkGuard
