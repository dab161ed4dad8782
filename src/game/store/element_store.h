#pragma once

#include <string>
#include <vector>

// Buildings taken off the board and kept for later. Only the type and its value (level, charge, fuel) are kept.
namespace eqScript {

inline constexpr int MAX_ELEMENTS = 500;

struct Element {
    int type = 0;
    int var = 0;

    bool operator==(const Element&) const = default;
};

/// In the order in which they were stored.
const std::vector<Element>& Elements();

/// The store's file in the current save slot.
inline std::string EQ_PATH_FILE;

/// The file could not be read: the store stays empty and is not written in this run.
inline bool not_loaded_properly = false;
/// A building is going into the store, so its energy is not sold when it leaves the board.
inline bool forcedByAddToEQ = false;

void LoadAll();
/// Writes the store if it changed, keeping the previous file as a backup.
void SaveAll();
/// Replaces a damaged file by its backup, or deletes it when there is none.
void DiscardDamagedFile();

/// How many elements the player has room for.
int Capacity();
/// Appends an element. False when the store is full or unreadable.
bool InsertElement(Element element);
void DeleteElement(int idx);

/// True when fewer than `additional` places, and at least one, are free.
bool IsStorageFull(int additional);

} // namespace eqScript
