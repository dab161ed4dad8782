#pragma once

#include "grid/place.h"

#include <optional>
#include <vector>

/// Laying a wire on the player's behalf.
namespace theGame::WireConnections {

/// The source, the empty places that the parts will take, and the destination.
using Route = std::vector<Place>;

inline constexpr Place ANY_DESTINATION{-1, -1};

/// Some routes over at most `maxlen` empty places from the source (x, y) to the destination, or to any destination
/// for (-1, -1). With `check`, only to destinations that the source may feed. It walks at random and can miss routes.
std::vector<Route> Find(int x, int y, int destx, int desty, int maxlen, bool check);

/// Builds a shortest route by the taps that a player would make, then opens the page `setPageAtLast` unless that is -1.
/// Among equals the route most like `path` wins; with `pathPosMember` only routes through that place count. False,
/// with nothing changed, when the random searches find no route.
bool Connect(int x, int y, int destx, int desty, int setPageAtLast, const Route& path, int maxlen, bool check,
             std::optional<Place> pathPosMember);

} // namespace theGame::WireConnections
