#pragma once

/// The six drawers that slide out of the top panel, of which at most one is open, and the fast-switch bar.
namespace buttonScript {

// 1 open, 0 closed.
inline int moveManagerState = 0;
inline int moveManagerCapacitorState = 0;
inline int moveREWState = 0;
inline int moveGAMESState = 0;
inline int moveNotifyState = 0;
inline int moveMaintenanceState = 0;
inline int moveFastSwitchState = 0;

// 0 idle, 1 sliding in, 2 sliding out.
inline int triggermoveManager = 0;
inline int triggermoveManagerCapacitor = 0;
inline int triggermoveREW = 0;
inline int triggermoveGAMES = 0;
inline int triggermoveNotify = 0;
inline int triggermoveMaintenance = 0;
inline int triggermoveFastSwitch = 0;

// Each opens its drawer, closing any other, or closes it when it is open.
void ExpandManager();
void ExpandManagerCapacitor();
void ExpandREW();
void ExpandGames();
void ExpandNotify();
void ExpandMaintenance();

/// A drawer is open or opening.
bool IsAnyDrawerOpen();

/// Closes the open drawer. False when none was open.
bool CloseOpenDrawer();

/// Opens or closes the fast-switch bar, and remembers that for the next start.
void ExpandFastSwitch();

} // namespace buttonScript

namespace theGame {

/// The drawers slide in three rows of the tick, so that a failure names the row that it happened in.
enum class DrawerRow { Lists, StorageAndRewards, GamesAndSwitch };

/// One tick of the slides of the drawers of a row; the last row also slides the fast-switch bar.
void StepDrawerSlides(DrawerRow row);

} // namespace theGame
