#pragma once

#include "grid/place.h"

namespace theGame {

/// A tap on the delete page: marks or unmarks the place.
void TapDeletePage(Place place);

/// Shows what is marked, as icons with counts; with `reset`, shows nothing.
void UpdateDeletePageText(bool reset);

} // namespace theGame
