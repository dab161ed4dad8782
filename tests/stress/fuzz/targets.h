// The readers of outside data, each as a function of some bytes. See docs/testing.md.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace fuzz {

struct Target {
    std::string_view name; ///< also that of its folder in corpus/
    /// Throws when it has found a fault that does not end the process by itself.
    void (*run)(std::string_view input);
};

std::span<const Target> Targets();

/// Starts the game in which the targets run; once in a process.
void StartGame(const std::string& dataFolder);

} // namespace fuzz
