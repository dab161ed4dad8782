// gridwright-fuzz: libFuzzer's entry points. See docs/testing.md.
#include "driver/temporary_folder.h"
#include "platform/debug_log.h"
#include "stress/fuzz/targets.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Chosen once in LLVMFuzzerInitialize, which ends the process when there is none, so later use
// needs no check.
const fuzz::Target* target = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* name = std::getenv("FUZZ_TARGET");
    for (const fuzz::Target& candidate : fuzz::Targets()) {
        if (name && candidate.name == name)
            target = &candidate;
    }
    if (!target) {
        debuglog::Print("FUZZ_TARGET must name a folder of tests/stress/fuzz/corpus");
        std::exit(EXIT_FAILURE);
    }
    // Static, so that the folder outlasts this function and serves the game for the whole process.
    static const test::TemporaryFolder folder;
    fuzz::StartGame(folder.Path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The view covers the fuzzer's own bytes without a copy or a closing zero. Exceptions are not
    // caught, so a failed Require ends the process and libFuzzer keeps the input.
    target->run({reinterpret_cast<const char*>(data), size});
    return 0;
}
