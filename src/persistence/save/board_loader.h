#pragma once

/// The board's share of loading. Each step adds to a tally, which ends up on the debug text and in the log.
namespace theGame {

struct BoardLoadTally {
    int rowsRead = 0;
    int rowsOfBadLength = 0;
    int invalidCells = 0;
    int valuesRestored = 0;
    int towersRepaired = 0;
    int wiresLoaded = 0;
    int wiresNotLoaded = 0;
    int looseWireCells = 0;
};

/// A new game's two hand-cranked generators, wired to a capacitor.
void PlaceStarterLayout();

/// Puts the saved cells on the board, repairing those that cannot be right.
void LoadBoardRows(BoardLoadTally& tally);
/// Places the inert cell at (0, 0), which stands in for every neighbour that is off the board.
void PlaceInertCell();

/// Gives every cell its working state and registers the wires.
void ConnectCells(BoardLoadTally& tally);
/// Lets the power flow.
void SwitchGridOn(const BoardLoadTally& tally);
/// Removes the wire parts that turned out to belong to no wire.
void RemoveLooseWireCells(BoardLoadTally& tally);
void ReportBoardRepairs(const BoardLoadTally& tally);

} // namespace theGame
