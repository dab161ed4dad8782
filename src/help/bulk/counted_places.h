#pragma once

#include <optional>
#include <vector>

namespace buttonScript::classAdvancedPage {

/// Exists only while a bulk command is being counted: the ids of the free places already counted for a plant,
/// so that a place between two plants counts for one of them.
inline std::optional<std::vector<int>> prohibitDuplicateOperations;

} // namespace buttonScript::classAdvancedPage
