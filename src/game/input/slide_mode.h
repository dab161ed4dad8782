#pragma once

#include "grid/place.h"

#include <optional>

namespace theGame {

/// The place last tapped by the sliding finger.
inline std::optional<Place> slided_pos;

/// The wire tool was opened by holding a source, and closes again when the finger lifts.
inline bool fast_connect_wire_mode = false;

/// One frame of slide mode. True when the release bought a wire and the next one can be drawn at once.
bool StepSlide();

} // namespace theGame

namespace buttonScript {

/// Slide mode: on the build and delete pages the held finger taps every place it passes.
inline bool pageBuild_slidemode = false;

void SetSlideMode();
void SetClickMode();
void ToggleSlideMode();

} // namespace buttonScript
