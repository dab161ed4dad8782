#pragma once

namespace scriptBackgroundTextAdditional {

/// Starts the line that runs across the automatic-time failure screen, in the device's language.
void Enable();

} // namespace scriptBackgroundTextAdditional
