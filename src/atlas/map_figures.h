// The pictures that the map is made of, from assets/atlas/map.tsv.
#pragma once

#include "platform/picture.h"

namespace mapScript {

/// Lengths are in map units, those of the map panel at zoom 1.
struct MapFigure {
    Vec2 position; ///< of the picture's centre
    Picture picture;
    bool marked = false; ///< so small that it is shown, and tapped, as a disc around its land
};

/// Each call makes a new picture.
MapFigure CountryFigure(int row);
MapFigure GraticuleFigure();

} // namespace mapScript
