#pragma once

#include "base/date.h"
#include "grid/place.h"
#include "grid/report/away_report.h"

#include <cstdint>

// The inside of the catch-up: the state of one run over a span of time, and the steps that work on it.
namespace theGame::catchup {

struct Run {
    /// When the span began, by the game clock.
    base::DateTime start;
    int span = 0;
    /// The first seconds of the span, until the controller ran out.
    int productionSpan = 0;
    /// Cash for a MWh, averaged over the production span.
    float price = 0;
    /// The batteries that could take the grid's surplus.
    int towerBatteries = 0;
    /// The kg of diesel exhaust that belong to the period after the next level-up check.
    std::uint64_t deferredCO2 = 0;
    /// By place, the share of a capacitor's charging rate that it went without because generators ran dry. The rate
    /// itself is in `c_mark` of a capacitor that lost a generator, until the storage has been charged.
    BoardArray<float> missedInput;

    AwayReport report;
};

/// Uses up the diesel generators' fuel, and works out what their capacitors missed.
void BurnFuel(Run& run);
/// Sells power hour by hour while the controller runs, closing the days and periods on the way.
void SellProduction(Run& run);
/// Closes the days and periods of the rest of the span.
void PassIdleTime(Run& run);
/// Counts the batteries around the towers, unless they are switched off.
int CountTowerBatteries();
/// Gives those batteries what the grid did not sell.
void ChargeTowerBatteries(Run& run);
/// Charges all storage from its wires, and counts what did not fit as lost.
void ChargeStorage(Run& run);

} // namespace theGame::catchup
