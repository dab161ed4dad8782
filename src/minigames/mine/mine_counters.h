// The mine's counters, which are saved with the slot.
#pragma once

#include <array>
#include <cstdint>

namespace mineScript {

inline constexpr int MAX_STONES = 5;

} // namespace mineScript

namespace theGame {

/// Yellow and green chests in the containers, and ever collected.
inline int pagemine_chest1 = 0;
inline int pagemine_chest2 = 0;
inline int pagemine_totalchest1 = 0;
inline int pagemine_totalchest2 = 0;
/// Room added to each of the two containers.
inline int pagemine_additionalContainerChests = 0;

/// Cells dug over all mine levels.
inline int pagemine_total = 0;
/// The drill's heat, 0 to 300. It cools by 2 a second, also while the game is closed.
inline int pagemine_bar = 0;
inline int pagemine_lvl = 1;
/// Seconds that the fastest shaft took (0 before the first), and that this one has taken so far.
inline int pagemine_besttime = 0;
inline int pagemine_besttimecurrent = 0;

/// The market: cash earned, the sum of the percents of all sales, and their number.
inline std::uint64_t pagemine_earnedcash = 0;
inline std::uint64_t pagemine_marketprocents = 0;
inline int pagemine_marketprocentscount = 0;

/// Puzzles solved and met, and bombs set off.
inline int pagemine_cyancorrect = 0;
inline int pagemine_cyantotal = 0;
inline int pagemine_totalwhite = 0;

/// Gems in store, by kind.
inline std::array<int, mineScript::MAX_STONES> pagemine_stone{};
/// Purple gems in store, and how many have been claimed for digging.
inline int pagemine_purple = 0;
inline int pagemine_purpleThreshold = 0;

} // namespace theGame

namespace mineScript {

/// The two kinds of chest that are collected and sold. The numbers are part of a stored offer.
enum class ChestKind { None = 0, Yellow = 1, Green = 2 };

/// The count in that kind's container.
int& StoredChests(ChestKind kind);
int ContainerCapacity();
bool IsContainerFull(ChestKind kind);

/// How many taps may wait for the drill.
int QueueLimit();

/// Cells to dig for each purple gem.
inline constexpr int PURPLE_THRESHOLD = 1000;
/// The dug total at which the next purple gem can be claimed.
std::int64_t NextPurpleMilestone();
bool PurpleFulfilled();

/// The player has a gem of every kind.
bool HasFullGemSet();
/// Takes one gem of every kind that the player has.
void SpendGemSet();

/// Writes the counters to their two save positions.
void SaveSpecialSave();

/// Reads them back. A position with the wrong number of fields is logged and skipped; a field that is no number throws.
void SaveSpecialLoad();

} // namespace mineScript
