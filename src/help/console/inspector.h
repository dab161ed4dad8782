// The development console's commands that read and write the game's variables by name.
#pragma once

#include "help/console/console_command.h"

namespace theGame {

/// The number of the first variable listed.
inline int varlistStartIdx = 0;
/// List the names only.
inline bool varlistNoValue = false;

} // namespace theGame

// Each takes the name of a class first; without one it is "theGame".
namespace console {

/// [class]
void ListVariables(const Arguments& arguments);
/// [class] part-of-the-name
void ListMatchingVariables(const Arguments& arguments);
/// [class] name
void ShowVariable(const Arguments& arguments);
/// [class] name value
void SetVariable(const Arguments& arguments);

} // namespace console
