// The read-only files shipped with the game, named by their path under assets/.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace resources {

/// The full path of an asset, whether or not it exists.
std::string Path(std::string_view name);

/// The whole file, or nothing when it is missing.
std::optional<std::string> Read(std::string_view name);

/// The sorted names of the files directly in a folder, with their endings.
std::vector<std::string> List(std::string_view folder);

} // namespace resources
