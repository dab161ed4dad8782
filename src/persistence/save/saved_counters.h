#pragma once

/// The player's counters, totals and store states: the values that are saved just as they are held.
namespace theGame {

void SaveAll_exsavesystemdata();
/// Throws for a large number that cannot be read; a malformed packed list is logged and skipped.
void LoadAll_exsavesystemdata();

} // namespace theGame
