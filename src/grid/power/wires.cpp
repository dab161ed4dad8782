/*
 * Keeps the table of wires and lets power through chains of them, from a plant over stations to a
 * receiver. InitWire traces the drawn parts, registers them and, for a purchase, has Propagate
 * look for plants whose chain is now complete; DeleteWire undoes all of this. Two cell fields tie
 * the board to the table: c_wire holds the id of the wire that leaves a cell or that a part
 * belongs to, and c_volt on parts and plants marks where the powered path ends, with 0 for no
 * power.
 */
#include "grid/power/wires.h"

#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/power/power_flow.h"
#include "grid/power/stations.h"
#include "grid/power/wire_sprites.h"
#include "grid/power/wire_trace.h"
#include "notify/quests/quests.h"
#include "notify/tutorial/tutorial.h"
#include "persistence/log/error_log.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace theGame {
namespace {

Place SourceOf(int wire_id)
{
    return ConvertIDToCell(Wire.at(wire_id).wire_sourceposid);
}

Place DestinationOf(int wire_id)
{
    return ConvertIDToCell(Wire.at(wire_id).wire_destposid);
}

void SetPathEnd(int wire_id, int pathEnd)
{
    for (const Place part : WireParts(wire_id))
        Cell(part).c_volt = pathEnd;
}

// ---- The wire table ----

/// The lowest free id, or 0 when the table is full.
int FindFreeWireId()
{
    for (int id = WIRE_MIN_COUNT; id < WIRE_MAX_COUNT; ++id) {
        if (Wire[id].wire_countof == 0)
            return id;
    }
    return 0;
}

// The id must be free, and there must be between one and WIRE_MAX_LENGTH parts: a longer list
// would run past the WireCell row, and with none the id would still count as free.
void Register(int id, Place source, std::span<const Place> parts, Place destination)
{
    Wire.at(id) = {.wire_countof = static_cast<int>(parts.size()),
                   .wire_sourceposid = ConvertCellToID(source.x, source.y),
                   .wire_destposid = ConvertCellToID(destination.x, destination.y)};
    std::ranges::copy(parts, WireCell[id].begin());
    wirecell_lastid = std::max(wirecell_lastid, id + 1);
    Cell(source).c_wire = id;
    for (const Place part : parts)
        Cell(part).c_wire = id;
}

/// Frees the id and leaves the parts on the board.
void Unregister(int id)
{
    if (Wire.at(id).wire_countof == 0)
        return;
    // The source and the parts are looked up through the row itself, so their cells are reset
    // before the row is emptied.
    Cell(SourceOf(id)).c_wire = 0;
    for (const Place part : WireParts(id))
        Cell(part).c_wire = 0;
    Wire[id] = {};
    WireCell[id] = {};
    // With ids 1, 2 and 5 in use the bound is 6; freeing 5 takes it down past the free ids 4 and
    // 3, to 3.
    while (wirecell_lastid > WIRE_MIN_COUNT && Wire[wirecell_lastid - 1].wire_countof == 0)
        --wirecell_lastid;
}

// ---- Paths: from a plant through its stations to a receiver ----

struct Path {
    /// In order. The last one ends at a receiver or at a station without a wire, or is the one at fault.
    std::vector<int> wires;
    WireResult result = WIRE_CONNECTED;

    Place End() const { return DestinationOf(wires.back()); }
};

Path FollowPath(Place plant)
{
    Path path;
    for (int id = Cell(plant).c_wire; id >= WIRE_MIN_COUNT; id = Cell(path.End()).c_wire) {
        const bool seen = std::ranges::find(path.wires, id) != path.wires.end();
        // The size is taken before this wire is added: eleven wires with ten stations between them
        // pass, and the twelfth is at fault. This limit and the search for a repeated id make sure
        // that the walk ends.
        const bool tooLong = path.wires.size() > WIRE_MAX_PARTS;
        path.wires.push_back(id);
        if (tooLong)
            path.result = WIRE_TOO_MANY_STATIONS;
        else if (seen)
            path.result = WIRE_LOOP;
        else if (ACConnectConditionFail(plant.x, plant.y, path.End().x, path.End().y))
            path.result = WIRE_AC_INTO_DC;
        if (path.result != WIRE_CONNECTED)
            break;
    }
    return path;
}

void PowerPath(Place plant, const Path& path)
{
    const Place end = path.End();
    // A receiver is marked by its negated cell id, so id 57 gives -57, unless it is a tower, which
    // lends the path its own c_volt.
    int pathEnd = -ConvertCellToID(end.x, end.y);
    if (Cell(end).c_type == CELL_TYPE_TOWER) {
        pathEnd = Cell(end).c_volt;
        CheckTutorial(TUTORIAL_CONNECT_GRID, false);
        notifyScript::CheckQuest(notifyScript::NOTIFY_QUEST_019_CONNECT_TOWER);
    }
    for (const int id : path.wires)
        SetPathEnd(id, pathEnd);
    Cell(plant).c_volt = pathEnd;
    AddCellPower(plant.x, plant.y, 0, true);
}

bool IsWaitingPlant(const CellRecord& cell)
{
    return cell.c_wire >= WIRE_MIN_COUNT && cell.c_volt == 0 && IsCellTypeGroup(cell.c_type, CELL_TYPE_SUPPLY);
}

struct Propagation {
    WireResult fault = WIRE_CONNECTED;
    std::vector<Place> powered;
};

/// Powers the waiting plants whose paths are complete. A broken path is cut, or else ends the scan.
Propagation Propagate(bool cutBrokenPaths)
{
    Propagation outcome;
    for (const Place plant : ALL_PLACES) {
        if (!IsWaitingPlant(Cell(plant)))
            continue;
        // IsWaitingPlant has made sure that there is a first wire, which End() needs. A path that
        // stops at a station without a wire is no fault; its plant just goes on waiting.
        const Path path = FollowPath(plant);
        if (path.result != WIRE_CONNECTED) {
            outcome.fault = path.result;
            if (!cutBrokenPaths)
                break;
            // The last wire is the one at fault. The scan then moves on to the next plant, and a
            // later fault replaces this one in the outcome.
            DeleteWire(path.wires.back());
        } else if (IsCellTypeGroup(Cell(path.End()).c_type, CELL_TYPE_RECEIVER)) {
            PowerPath(plant, path);
            outcome.powered.push_back(plant);
        }
    }
    return outcome;
}

/// Lets power through a newly bought wire. If that breaks some path, the wire is given up, and with it those of the
/// plants that it had already switched on.
WireResult PowerNewWire(int id)
{
    const Propagation outcome = Propagate(false);
    if (outcome.fault != WIRE_CONNECTED) {
        for (const Place plant : outcome.powered)
            DeleteWire(Cell(plant).c_wire);
        // Comes after the deletions, because they follow paths that may run through this wire, and
        // they can clear its marks only while it is registered. If one of them has already removed
        // it, this call does nothing.
        Unregister(id);
    }
    return outcome.fault;
}

/// Switches the plant off if its power runs through the wire.
void DisconnectIfFeeding(Place plant, int wire_id)
{
    const Path path = FollowPath(plant);
    const auto cut = std::ranges::find(path.wires, wire_id);
    if (cut != path.wires.end()) {
        // If the path is 4, 7, 9 and wire 7 goes, 4 and 7 lose their mark here. Wire 9 may still
        // carry power from another plant, so it is left to the caller's last loop.
        std::for_each(path.wires.begin(), cut + 1, [](int id) { SetPathEnd(id, 0); });
        DisableCellPower(plant.x, plant.y);
        return;
    }

    const CellRecord& last = Cell(path.wires.empty() ? plant : path.End());
    if (!IsCellTypeGroup(last.c_type, CELL_TYPE_RECEIVER)) {
        ToLog(fmt::format("[error] at (0xA3:{}:{}:{}:{}:{}:)", plant.x, plant.y, last.c_wire, Cell(plant).c_type,
                          last.c_type));
    }
}

void DisconnectPlantsFeeding(int wire_id)
{
    // SetPathEnd marks all parts of a wire alike, so the first one speaks for the wire. The wire
    // must have at least one part.
    const int pathEnd = Cell(WireParts(wire_id).front()).c_volt;
    if (pathEnd == 0)
        return;

    for (const Place place : ALL_PLACES) {
        // A plant with the same mark may reach its receiver by another route, so a match alone
        // does not switch it off; its path is walked too.
        if (Cell(place).c_volt == pathEnd && IsCellTypeGroup(Cell(place).c_type, CELL_TYPE_SUPPLY))
            DisconnectIfFeeding(place, wire_id);
    }
    // Wires further down the path stay connected only if other plants still feed them.
    for (int id = WIRE_MIN_COUNT; id < wirecell_lastid; ++id) {
        if (Wire[id].wire_countof == 0)
            continue;
        const CellRecord& first = Cell(WireParts(id).front());
        if (first.c_volt == pathEnd && first.c_watt == 0)
            SetPathEnd(id, 0);
    }
}

} // namespace

std::span<const Place> WireParts(int wire_id)
{
    return std::span<const Place>(WireCell.at(wire_id)).first(Wire[wire_id].wire_countof);
}

WireResult InitWire(int sourcex, int sourcey, bool init)
{
    if (!IsOnBoard(sourcex, sourcey))
        return WIRE_SOURCE_OFF_BOARD;
    const Place source{sourcex, sourcey};
    if (!IsCellTypeGroup(Cell(source).c_type, CELL_TYPE_SOURCE))
        return WIRE_NOT_A_SOURCE;
    if (setAllStationOverTimer != 0)
        return WIRE_STATION_BURNT;
    const int id = FindFreeWireId();
    if (id == 0)
        return WIRE_TABLE_FULL;

    // Up to here nothing has been registered, so a refusal can simply return. With init clear, a
    // burnt station at either end does not stop a wire from being loaded.
    const WireTrace trace = TraceWire(source, init);
    if (trace.result != WIRE_CONNECTED)
        return trace.result;

    Register(id, source, trace.parts, trace.destination);
    const WireResult result = init ? PowerNewWire(id) : WIRE_CONNECTED;
    // For a first direction of 3 the factor is 1 - 3 = -2, half a turn; for 1 it is 0.
    if (result == WIRE_CONNECTED && IsCellTypeGroup(Cell(source).c_type, CELL_TYPE_STATIONGROUP)) {
        // The arrow is drawn pointing up, and directions count clockwise from there.
        Cell_go(source).SetRotation(QUARTER_TURN * static_cast<float>(1 - trace.firstDirection));
        SetStationArrowSprite(sourcex, sourcey);
    }
    return result;
}

int InitHighVoltageGrid(bool immediately_or_startup)
{
    const WireResult fault = Propagate(immediately_or_startup).fault;
    // With the flag set, a path cut for a loop turns 1700 into 0, while a scan without faults
    // keeps its 1.
    return immediately_or_startup && fault != WIRE_CONNECTED ? 0 : fault;
}

void DeleteWire(int wire_id)
{
    if (wire_id < WIRE_MIN_COUNT || Wire.at(wire_id).wire_countof == 0)
        return;

    // The plants are found through the marks on the parts and the rows of the table, so they are
    // switched off while both are intact. The row is freed last because it lists the parts to
    // destroy.
    DisconnectPlantsFeeding(wire_id);
    const Place source = SourceOf(wire_id);
    ClearStationArrowSprite(source.x, source.y);
    for (const Place part : WireParts(wire_id))
        DestroyCell(part.x, part.y, false);
    Unregister(wire_id);
}

void DeleteWiresInto(int x, int y)
{
    // A deletion can lower wirecell_lastid, so the bound is read again on each round. The other
    // wires keep their ids, so none is passed over.
    for (int id = WIRE_MIN_COUNT; id < wirecell_lastid; ++id) {
        if (Wire[id].wire_destposid == ConvertCellToID(x, y))
            DeleteWire(id);
    }
}

} // namespace theGame
