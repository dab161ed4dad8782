#pragma once

#include <optional>
#include <string>

/// What the palette says about each kind of building.
namespace pages {

/// The player level that unlocks the type; none for a type that is never on offer.
std::optional<int> UnlockLevel(int type);

/// The last inventions keep even their names to themselves while they are locked.
bool IsSecretWhileLocked(int type);

/// One or two lines of technical data.
std::string TechnicalText(int type);

/// How clean and how powerful a plant is, 0.05 to 1; none for a type whose entry shows no such bar.
std::optional<float> PlantRating(int type);

/// False for the small plants that a player of this level has left behind.
bool FastSwitchCalculateBuildingsByLevel(int type, int level);

} // namespace pages
