#pragma once

#include <optional>
#include <string>

/// The random id by which the web service knows this installation. It is kept both in the preferences
/// and in a file, so that either copy can restore the other.
namespace theGame::GPCI {

/// Absent until Check has run.
inline std::optional<std::string> gpci;
/// The id was made in this run.
inline bool created = false;

/// Reads, restores or creates the id. Throws when its file cannot be read.
void Check();

/// For what cannot be done without an id: answers whether there is one, and if not tells the player and logs the code.
bool Require(const std::string& errorCode);

} // namespace theGame::GPCI
