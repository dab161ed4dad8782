// The list from which the player picks the buildings, the regions or the target of a bulk command.
#pragma once

#include "help/bulk/bulk_selection.h"

#include <string>

namespace buttonScript::classAdvancedPage {

/// Opens the list over the panel, headed by `prompt`. Taps on its entries change `selection`, which must outlive it.
void ShowBuildingScroll(BulkSelection& selection, ChoiceList list, const std::string& prompt);

/// Closes the list and removes its entries.
void DeleteBuildScrollElements();

/// A region's name, or a building's with its level.
std::string DescribeChoice(const BulkSelection& selection, ChoiceList list, int uniqId);

} // namespace buttonScript::classAdvancedPage
