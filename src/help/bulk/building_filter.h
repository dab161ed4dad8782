#pragma once

#include "grid/place.h"
#include "help/bulk/bulk_selection.h"

#include <vector>

namespace buttonScript::classAdvancedPage {

/// The places whose building is of a chosen kind, in a chosen region and in the chosen state of connection.
std::vector<theGame::Place> FindChosenBuildings(const BulkSelection& selection);

} // namespace buttonScript::classAdvancedPage
