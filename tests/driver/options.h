#pragma once

#include "platform/host.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace test {

/// The machine that a run of the game is played on.
struct Options {
    std::string dataFolder;
    std::int64_t wallMilliseconds = Moment("2026-03-10T12:00:00Z");
    int zoneOffset = 0; ///< seconds
    std::string locale = "en";
    std::uint64_t seed = 1;
    std::string service;
    int automaticTime = BY_SERVICE;
    bool developmentBuild = false;
    bool forests = true;
    /// With a size, every frame that the window would draw at that size is held to a fresh drawing of the scene, and
    /// frames are left out as the window leaves them out (picture_check.h).
    std::optional<host::PixelSize> checkedPicture;
    bool smoothPace = true; ///< the window's; otherwise `Exact`
    std::string picturesTo; ///< a folder for the pictures of a failed check

    /// As the desktop answers: 1 with a service and -1 without.
    static constexpr int BY_SERVICE = 2;

    /// Reads "2026-03-10T12:00:00Z" as wall-clock milliseconds.
    static std::int64_t Moment(const std::string& text);

    /// Takes the options among the arguments and returns the others. Throws for a wrong one.
    std::vector<std::string> Read(std::span<const std::string> arguments);

    /// Sets the virtual clock, the random source and the device's answers.
    void SetUpMachine() const;
};

} // namespace test
