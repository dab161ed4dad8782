// The board that tells about the tapped country, which is red on the map meanwhile.
#pragma once

#include "platform/geometry.h"

namespace mapScript {

/// A click on a country: opens its board, or closes it when it is the open one. The end of a drag does nothing.
void OnClickElement(int row);
void CloseBoardCountry();

/// Gives a country its layer's colour; the selected one gets it when the board lets go of it.
void PaintCountry(int row, Color color);

} // namespace mapScript
