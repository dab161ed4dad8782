#pragma once

#include "grid/place.h"
#include "platform/scene/object.h"

namespace theGame {

/// A frame around a place, under whatever stands there.
scene::Object CreateCellFrame(std::string name, Place place, Color color);

/// Marks where the wire being drawn can start, go on or end.
void PrintAvailableGridConnections();
void DeletePrintedAvailableGridConnections();
void SetVisiblePrintedAvailableGridConnections(bool toggle);

/// Shades the empty places with at least average wind, while wind turbines are being placed.
void PrintFullWindCells();
void DeletePrintedFullWindCells();

/// Frames the storage cells that are full (red) or worth capturing (yellow).
void PrintFullCapacitors();
/// Prints them anew if they are shown, which is while the capacitor manager is open.
void RefreshPrintedFullCapacitors();
void DeletePrintedFullCapacitors();
void SetVisiblePrintedFullCapacitors(bool toggle);

} // namespace theGame
