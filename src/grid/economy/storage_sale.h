#pragma once

#include "grid/place.h"

#include <cstdint>

namespace theGame {

/// Charge taken out of storage of one type and not yet sold, in the units of that type.
struct StoredEnergy {
    int type = 0;
    std::uint64_t units = 0;
    /// The part that was charged since the last level-up check; only that counts towards the next.
    std::uint64_t freshUnits = 0;

    std::uint64_t WattHours() const;
    std::uint64_t Price() const;
};

/// Moves up to `units` of a cell's charge into `energy`, and redraws the cell.
void DrainStorage(Place place, int units, StoredEnergy& energy);
/// Adds it to the sold energy and to the quests. The caller pays its price.
void CountAsSold(const StoredEnergy& energy);

/// The cash and the Wh of the sales below since whoever reports them last cleared these.
inline std::uint64_t CollectAllEnergyFromCapacitor_sum = 0;
inline std::uint64_t CollectAllEnergyFromCapacitor_sum_watthours = 0;

/// Sells all that a capacitor or battery holds. `forcetype` is its type, or -1 to read that from the cell.
/// With `dontgivecash` the cash only goes into the sum above.
void CollectAllEnergyFromCapacitor(int x, int y, int forcetype, bool dontgivecash);

} // namespace theGame
