#pragma once

#include <cstdint>

namespace theGame {

/// The cash and the Wh of the sales below since whoever reports them last cleared these.
inline std::uint64_t CollectAllEnergyFromCapacitor_sum = 0;
inline std::uint64_t CollectAllEnergyFromCapacitor_sum_watthours = 0;

/// Sells all that a capacitor or battery holds. `forcetype` is its type, or -1 to read that from the cell.
/// With `dontgivecash` the cash only goes into the sum above.
void CollectAllEnergyFromCapacitor(int x, int y, int forcetype, bool dontgivecash);

} // namespace theGame
