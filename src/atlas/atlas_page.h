// The world atlas page.
#pragma once

#include "platform/scene/object.h"

namespace varlist {

inline scene::Object pageWorldMap;

/// Finds the objects of the atlas page and hides it.
void BindAtlasPage();

} // namespace varlist

namespace mapScript {

/// The page has been opened before in this run.
inline bool loaded = false;

/// Attaches the handlers of the page's buttons.
void WireAtlasPage();

/// The first opening: starts making the country pictures.
void Load();

/// Every frame: makes the remaining pictures, and pans and zooms the map.
void AtlasFrame();

} // namespace mapScript
