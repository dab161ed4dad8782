// A fork copies only the thread that calls it. Had another thread a lock of the allocator at that moment, the child
// would wait for it for ever (the sanitizers' allocator does not prepare for forks as the C library's does). So the
// tests' own threads say when they work, and a run of the game is forked only while none of them does.
#pragma once

#include <sys/types.h>

namespace test::forkGuard {

/// While one lives, its thread may allocate; a fork waits for it, and it waits for a fork.
class Work {
public:
    Work();
    ~Work();
    Work(const Work&) = delete;
    Work& operator=(const Work&) = delete;
};

/// For a thread that is about to start: it counts as working until it calls Rest.
void Begin();
void Rest();

/// fork(), once no thread of the tests' works.
pid_t Fork();

} // namespace test::forkGuard
