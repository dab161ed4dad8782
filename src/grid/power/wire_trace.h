#pragma once

#include "grid/place.h"
#include "grid/power/wires.h"

#include <vector>

namespace theGame {

/// Where the parts that leave a source lead; complete only when the result is WIRE_CONNECTED.
struct WireTrace {
    WireResult result = WIRE_CONNECTED;
    int firstDirection = 0;
    std::vector<Place> parts = {};
    Place destination = {};
};

/// Follows the drawn parts from a source and judges whether they make a wire. It changes nothing.
WireTrace TraceWire(Place source, bool refuseBurnt);

} // namespace theGame
