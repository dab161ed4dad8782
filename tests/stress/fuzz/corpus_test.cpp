// The fuzzer's starting points, and the inputs with which it once found a fault.
#include "driver/device.h"
#include "platform/files.h"
#include "stress/fuzz/targets.h"
#include "stress/settings.h"

#include <filesystem>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(Fuzz, TheCorpusReplays)
{
    test::Device device;
    device.InChild([&] {
        alarm(stress::HANG_SECONDS);
        fuzz::StartGame(device.options.dataFolder);
        for (const fuzz::Target& target : fuzz::Targets()) {
            for (const auto& file : fs::directory_iterator(fs::path(TESTS_FOLDER) / "stress/fuzz/corpus" / target.name))
                EXPECT_NO_THROW(target.run(files::ReadAll(file.path()))) << file.path();
        }
    });
}

} // namespace
