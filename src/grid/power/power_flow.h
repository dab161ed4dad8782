#pragma once

#include "grid/constants.h"

#include <cstdint>

namespace theGame {

/// The share of its power that gets past each wire part. Change it only before the board is powered, or taking a plant
/// off its path would no longer cancel putting it on.
inline float POWER_LOSS = STANDARD_POWER_LOSS;

/// Kilowatts flowing into all capacitors, and over wires into all batteries.
inline std::uint64_t capacitorPowerKiloWatt = 0;
inline std::uint64_t batteryPowerKiloWatt = 0;

/// Works out a plant's power at rest, or gives a tower its own id; then writes `var` and `type`, each unless -1.
void InitCell(int x, int y, int var, int type);
/// A wind plant's kilowatts (0 for anything else); notes the wind speed in its `c_systemmark`.
int GetWindFarmPower(int x, int y);
/// The carbon-capture units that face the plant, unpaid ones too unless `builtOnly`; 0 for a type that takes none.
int CountFacingCCS(int x, int y, bool builtOnly);

/// Adds a change of power at a place and carries it to the end of the path. With `init` (and `power` 0) it switches on
/// the plant at the place.
void AddCellPower(int x, int y, int power, bool init);
/// Takes a running plant off its path for good.
void DisableCellPower(int x, int y);
/// Takes a plant's power off its path, and keeps the path.
void CellPowerOff(int x, int y);
/// Works out a plant's power anew and delivers it if the plant has a path.
void CellPowerOn(int x, int y);
/// Off and on again: after a change of level, fuel, crank or carbon capture.
void RestartCellPower(int x, int y);

/// The kV at the end of a path, given as in `c_volt`; 0 when nothing there receives power.
int GetDestCellVoltage(int cellid);
/// The current in a wire, at its first part.
int GetWireAmps(int wire_id);

} // namespace theGame
