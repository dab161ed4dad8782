#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mapScript {

using TableRow = std::vector<std::string>;

/// The rows under the heading of a tab-separated file in assets/atlas. Throws when it is missing.
std::vector<TableRow> ReadTableFile(std::string_view name);

} // namespace mapScript
