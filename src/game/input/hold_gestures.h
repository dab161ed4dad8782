#pragma once

namespace theGame {

// A gesture's counter is 0 while idle, counts ticks from 1 while the press lasts, and is HOLD_DONE once the
// gesture has finished or been stopped with the finger still down.
inline constexpr int HOLD_DONE = -1;
/// Count at which a press stops being a tap and shows its progress bar.
inline constexpr int HOLD_SHOWN = 20;

inline int enter_slidemode = 0;
inline int capture_capacitor = 0;
inline int tank_generator = 0;
inline int move_manual = 0;
inline int repair_station = 0;
inline int fast_remove_wire = 0;
inline int fast_move_cell = 0;
inline int fast_connect_wire = 0;

/// The store's offer of a manager was opened by a capture bar; the one-second timer clears it.
inline bool managerCapacitorVar1 = false;

} // namespace theGame
