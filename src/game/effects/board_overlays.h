#pragma once

#include "grid/place.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

#include <vector>

namespace theGame {

/// A frame around a place, under whatever stands there.
scene::Object CreateCellFrame(std::string name, Place place, Color color);

/// Where a place of the board lies on the canvas, through the camera as it stands.
scene::Rect CellOnCanvas(Place place);

/// Marks where the wire being drawn can start, go on or end.
void PrintAvailableGridConnections();
/// The places so marked, on the canvas: the ones that the player is about to tap.
std::vector<scene::Rect> AvailableGridConnectionsOnCanvas();
/// The places that hold a building and lie on the canvas.
std::vector<scene::Rect> BuildingsOnCanvas();
void DeletePrintedAvailableGridConnections();
void SetVisiblePrintedAvailableGridConnections(bool toggle);

/// While one lives, the wire's markers are not printed. A bulk command buys each wire through the build page, which
/// would mark every unwired plant of the board again for every wire it lays.
class HeldWireMarkers {
public:
    HeldWireMarkers();
    ~HeldWireMarkers();
    HeldWireMarkers(const HeldWireMarkers&) = delete;
    HeldWireMarkers& operator=(const HeldWireMarkers&) = delete;

private:
    bool wasHeld;
};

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
