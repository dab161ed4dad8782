#pragma once

#include "grid/place.h"

#include <cstdint>

namespace pages {

/// Where a building's outgoing wire finally leads.
class PowerPath {
public:
    /// The path of a plant or station; one that leads nowhere when it has no wire.
    static PowerPath From(theGame::Place source);

    /// `end` is signed as `c_volt` is.
    explicit PowerPath(int end) : end_(end) {}

    bool HasReceiver() const { return end_ != 0; }
    bool OnGrid() const { return end_ > 0; }
    /// It leads to a tower while the grid sells nothing.
    bool IsStalled() const;

    theGame::Place End() const;
    /// 0 without a receiver.
    int Kilovolts() const;
    /// The same, but also 0 while it is stalled.
    int LiveKilovolts() const;

    /// How much of the offered kilowatts flows: the grid takes only what it can use.
    std::int64_t Flowing(std::int64_t kilowatts) const;
    std::int64_t Current(std::int64_t kilowatts) const;

private:
    int end_;
};

} // namespace pages
