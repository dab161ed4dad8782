#pragma once

#include "grid/place.h"
#include "platform/picture.h"

// Presses that act by being held.
namespace theGame {

// A gesture's counter is 0 while idle, counts ticks from 1 while the press lasts, and is HOLD_DONE once the
// gesture has finished or been stopped with the finger still down.
inline constexpr int HOLD_DONE = -1;
/// Count at which a press stops being a tap and shows its progress bar.
inline constexpr int HOLD_SHOWN = 20;
/// Ticks from one portion of energy or fuel to the next, and from one loading sound to the next.
inline constexpr int HOLD_PORTION_TICKS = 5;
inline constexpr int HOLD_SOUND_TICKS = 10;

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

/// Starts the counter of the gesture that a press on this place, on the open page, can become.
void ArmHoldGesture(Place place);
void ResetHoldCounters();
/// No gesture has gone far enough to take the place of a tap.
bool IsPressStillATap();
/// A capture, refuel, repair or crank is at work, and a slipping finger must not stop it.
bool IsHoldUnderWay();

inline constexpr float HOLD_ICON_LARGE = 1.25f;
/// Shows the progress bar, empty, with the gesture's icon.
void ShowHoldProgress(const Picture& icon, float iconScale = 1);
/// Fills the bar to `part` of `whole`.
void SetHoldProgress(int part, int whole);
/// Shows the amount gained so far, in yellow.
void ShowHoldAmount(const std::string& amount);

// One tick of each gesture; nothing while it is idle.
void StepEnterSlideMode();
void StepCrank();
void StepRepair();

/// A tap on a hand-cranked generator of the top level.
void WindUpAtOnce(Place generator);

} // namespace theGame
