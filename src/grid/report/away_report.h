#pragma once

#include "base/date.h"
#include "grid/constants.h"

#include <cstdint>
#include <limits>
#include <string>

namespace theGame {

/// The lowest and the highest of some kilowatts.
struct PowerRange {
    std::uint64_t low = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t high = 0;

    void Include(std::uint64_t kiloWatts);
};

/// The charge that one kind of storage was offered and that it had room for, in its own units.
struct StorageTally {
    int unitsPerKWh = 1;
    std::uint64_t offered = 0;
    std::uint64_t stored = 0;

    bool Overflowed() const { return stored < offered; }
    std::uint64_t StoredKWh() const { return stored / unitsPerKWh; }
    std::uint64_t LostKWh() const { return (offered - stored) / unitsPerKWh; }
};

/// What happened in one span of the time away.
struct AwayReport {
    base::DateTime localStart;
    int secondsAway = 0;
    /// For how long, from the start, the grid was selling.
    int controllerSeconds = 0;
    /// The tutorial keeps the controller out of the player's sight.
    bool showsController = false;

    std::uint64_t soldKWh = 0;
    std::uint64_t demandKWh = 0;
    std::uint64_t cash = 0;
    int coinsGained = 0;
    PowerRange soldPower;
    PowerRange demandPower;

    StorageTally capacitors{DEFAULT_CAPACITOR_MULTIPLIER};
    StorageTally batteries{DEFAULT_BATTERY_MULTIPLIER};

    std::uint64_t co2Kg = 0;
    /// In kg per MWh, for the level at which the span began.
    int co2Limit = 0;

    /// Something was sold, or offered to storage.
    bool IsWorthShowing() const;
    /// Sold or stored; and with what was lost as well.
    std::uint64_t UsedKWh() const;
    std::uint64_t ProducedKWh() const;
    float ControllerPercent() const;
    float DemandPercent() const;
    /// kg for each MWh used; 0 when none was.
    float CO2Intensity() const;

    // The four warnings.
    bool ControllerStopped() const;
    bool DemandMissed() const;
    bool CO2Exceeded() const;
    bool StorageOverflowed() const;
};

/// `part` as a percentage of `whole`; 0 when that is 0.
float PercentOf(std::uint64_t part, std::uint64_t whole);
/// "Mar 10 2025, 10:10:00" in English months whatever the device, for the log and the failure screen.
std::string FormatMoment(const base::DateTime& moment);

} // namespace theGame
