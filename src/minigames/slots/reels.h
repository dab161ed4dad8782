// The slot machine's three reels, as plain numbers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace casinoScript {

enum class Icon { Capacitor, Battery, CoalPlant, Tower };

inline constexpr int REEL_COUNT = 3;
inline constexpr int CELLS_PER_REEL = 4;
inline constexpr int PAY_LINES = 3;
/// The distance between two cells of a reel, and between two pay lines.
inline constexpr float CELL_PITCH = 4.5f;

struct ReelCell {
    float y; ///< 0 on the middle line
    Icon icon;
};

using Reel = std::array<ReelCell, CELLS_PER_REEL>;

class Reels {
public:
    Reels();

    void Start() { step = 0; }
    bool Spinning() const { return step.has_value(); }
    /// One tick of a spin: the reels start one after another, slow down and come to rest on the pay lines.
    void Step();

    const Reel& At(int reel) const { return reels.at(reel); }
    /// The icon that fills a pay line (0 is the lowest), if one does.
    std::optional<Icon> WinningIcon(int line) const;

private:
    std::array<Reel, REEL_COUNT> reels{};
    std::optional<int> step;
};

/// What a line of three `icon` pays on a bet.
std::uint64_t LinePayout(Icon icon, float bet);

} // namespace casinoScript
