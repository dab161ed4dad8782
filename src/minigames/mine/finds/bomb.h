// The white chest: once opened it counts down, and then digs everything around it.
#pragma once

namespace mineScript {

/// Seconds until the bomb goes off; 0 when none is lit.
inline int explosion_timer = 0;
/// The cell of the lit bomb, or -1.
inline int explosion_idx = -1;

void InitExplosion(int idx);

/// Turns a lit bomb back into an untouched white chest, and ends the flash of the last one.
void DefuseBomb();

void BombSecond();
/// Blinks the bomb's cell, the faster the less time is left. `step` counts the steps of the second.
void BlinkBomb(int step);
/// Every step: the flash after the blast.
void StepFlash();

} // namespace mineScript
