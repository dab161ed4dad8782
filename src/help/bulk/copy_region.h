// The "copy_sector" command: other regions are cleared and rebuilt after the pattern of one.
#pragma once

#include "help/bulk/bulk_commands.h"

#include <span>

namespace buttonScript::classAdvancedPage {

/// The places that the copy fills and its price in cash. What stands there already is credited where it is the same.
BulkPlan PlanRegionCopy(int source, std::span<const int> targets);

void CopyRegion(int source, std::span<const int> targets, std::span<const theGame::Place> placesToFill);

} // namespace buttonScript::classAdvancedPage
