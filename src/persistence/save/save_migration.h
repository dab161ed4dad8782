#pragma once

namespace theGame {

/// Rewrites what older builds saved in the current slot into today's keys. Such saves still arrive as online backups.
void BackwardCompatibility();

} // namespace theGame
