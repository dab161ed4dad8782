#pragma once

#include "grid/place.h"

#include <array>
#include <span>

namespace theGame {

/// Wire ids run from WIRE_MIN_COUNT to WIRE_MAX_COUNT - 1.
inline constexpr int WIRE_MIN_COUNT = 1;
inline constexpr int WIRE_MAX_COUNT = 1500;
/// Parts in one wire, and stations on one path.
inline constexpr int WIRE_MAX_LENGTH = 6;
inline constexpr int WIRE_MAX_PARTS = 10;

struct WireRecord {
    int wire_countof = 0;     ///< Number of parts; 0 while the id is free.
    int wire_sourceposid = 0; ///< Cell id of the plant or station that it leaves.
    int wire_destposid = 0;   ///< Cell id of the station or receiver that it reaches.
};

/// By wire id: `Wire.at(id).wire_countof`.
inline std::array<WireRecord, WIRE_MAX_COUNT> Wire{};
/// By wire id, the places of its parts, starting at the source.
inline std::array<std::array<Place, WIRE_MAX_LENGTH>, WIRE_MAX_COUNT> WireCell{};
/// One past the highest wire id in use.
inline int wirecell_lastid = 0;

/// The used entries of the wire's `WireCell` row. Deleting the wire clears them.
std::span<const Place> WireParts(int wire_id);

/// A wire part's `c_var` is the direction in which power enters it * 10 + the direction in which it leaves.
constexpr int WireCode(int entry, int exit)
{
    return entry * 10 + exit;
}

constexpr int WireEntryDirection(int code)
{
    return code / 10;
}

constexpr int WireExitDirection(int code)
{
    return code % 10;
}

/// The outcome of connecting a wire. The player is shown the numbers that have no text of their own.
enum WireResult : int {
    WIRE_CONNECTED = 1,
    WIRE_NONE_LEAVES = 10,
    WIRE_AC_INTO_DC = 1000,
    WIRE_NOT_A_SOURCE = 1200,
    WIRE_TABLE_FULL = 1300,
    WIRE_SEVERAL_LEAVE_PLANT = 1400,
    WIRE_SEVERAL_LEAVE_STATION = 1410,
    WIRE_LOOP = 1700,
    WIRE_TOO_MANY_STATIONS = 1800,
    WIRE_DC_INTO_AC = 1900,
    WIRE_STATION_BURNT = 2200,
    WIRE_SOURCE_OFF_BOARD = 5010,
    WIRE_BROKEN = 5012,
    WIRE_WRONG_ENTRY = 5015,
    WIRE_TOO_LONG = 5016,
};

/// Follows the parts that leave the source and registers them as a wire. With `init` (a purchase) power flows at once;
/// without (loading) InitHighVoltageGrid(true) follows when all wires are in.
WireResult InitWire(int sourcex, int sourcey, bool init);
/// Switches on every unconnected plant whose wires lead to a receiver. With the flag, broken paths lose a wire and the
/// result is 1 when none did, else 0. Without, the result is a WireResult: that of the first broken path, if any.
int InitHighVoltageGrid(bool immediately_or_startup);
/// Removes the wire's parts and switches off the plants that fed through it. A free id is ignored.
void DeleteWire(int wire_id);
/// Deletes every wire that ends at the place.
void DeleteWiresInto(int x, int y);

/// A DC source must feed a capacitor or a distribution station...
bool DCConnectConditionFail(int x, int y, int dest_x, int dest_y);
/// ...and any other source must not.
bool ACConnectConditionFail(int x, int y, int dest_x, int dest_y);
/// Whether a wire may end at the place, and by both rules may come from that source.
bool CanFeed(Place source, Place destination);
/// Whether one wire part would join the source to something that it may feed.
bool CellCanBeConnectedWithOneSpace(int x, int y);

} // namespace theGame
