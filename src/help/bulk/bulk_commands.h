// What a bulk command would do and cost, and doing it.
#pragma once

#include "grid/place.h"
#include "help/bulk/bulk_selection.h"

#include <cstdint>
#include <vector>

namespace buttonScript::classAdvancedPage {

/// The places are settled before anything changes, so a command touches exactly what the player paid for.
struct BulkPlan {
    /// The buildings to change; when copying, the places to fill.
    std::vector<theGame::Place> places;
    std::uint64_t cash = 0;
    /// Premium points, for the size of the command and for burnt batteries.
    int points = 0;
};

/// The premium points that a command costs for touching that many buildings.
int CommandCost(std::size_t count);

/// Only reads the board.
BulkPlan PlanCommand(const BulkSelection& selection);

/// Carries out a plan made from this selection on the board as it is now. The caller takes the price.
void ExecuteCommand(const BulkSelection& selection, const BulkPlan& plan);

} // namespace buttonScript::classAdvancedPage
