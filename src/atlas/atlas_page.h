// The world atlas page: its countries and their colours.
#pragma once

#include "atlas/countries.h"
#include "platform/scene/object.h"

#include <array>

namespace mapScript {

/// The page has been opened before in this run.
inline bool loaded = false;

/// Each row's picture on the map; empty until it has been made.
inline std::array<scene::Object, MAX_ELEMENTS> gOCountry;

/// The first opening: starts making the country pictures.
void Load();

/// Every frame: makes the remaining pictures, and pans and zooms the map.
void AtlasFrame();

/// Colours the map by a data layer. Does nothing until every picture has been made.
void PrintMap(int layer);

/// Shows or hides the list of layers, unless the quiz is open.
void ExpandLayers();
/// Hides the list of layers if it is shown.
void CloseLayers();

} // namespace mapScript
