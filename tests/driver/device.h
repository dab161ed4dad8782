// Runs of the game inside a test. See docs/testing.md.
#pragma once

#include "driver/player.h"
#include "driver/screen.h"
#include "driver/temporary_folder.h"

#include <gtest/gtest.h>

namespace test {

/// A data folder and a clock that outlast the runs of the game.
class Device {
public:
    Device();

    /// Starts the game in a child process, plays `body` and closes the window. The clock goes on from where it ended.
    void Run(const std::function<void(Player&)>& body);
    /// Runs `body` in a child process that has the folder, the preferences and the clock, but no game.
    void Prepare(const std::function<void()>& body);
    /// Runs `body` in a child process in which nothing has been set up.
    void InChild(const std::function<void()>& body);

    void PassTime(double seconds);
    /// The full path of a file in the data folder.
    std::string File(const std::string& name) const { return options.dataFolder + '/' + name; }

    Options options;
    /// Unless this is set, a run fails when one of its frames' steps threw.
    bool errorsExpected = false;

private:
    TemporaryFolder folder_;
};

/// One run on a new device.
void Play(const std::function<void(Player&)>& body);

} // namespace test
