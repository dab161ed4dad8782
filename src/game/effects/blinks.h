#pragma once

// Short warnings that blink or pulse and then stop by themselves.
namespace theGame {

/// Ticks of the off button's pulse, and how many are left of it.
inline constexpr int CONTROLLER_OFF_PULSE_TICKS = 81;
inline int triggerControllerOffAnimation = 0;

/// Each tick but the one-second timer's.
void StepControllerOffPulse();
/// Each tick: blinks the cash red after a purchase that it did not cover.
void StepCashBlink();

/// Turns the capacitor manager red: with fast capture on, only charged storage can be tapped.
void FlashCapacitorManager();
/// Once a second: ends that flash.
void CountDownCapacitorManagerFlash();

} // namespace theGame
