#pragma once

#include <cstdint>
#include <string>

/// The game's one door to the preference store. It is a guard and not a speed-up: every read goes to the
/// store, and a value that changed there behind the game's back is logged and overruled.
/// A missing key, or one of another kind, reads as 0 or "".
namespace PrefsCache {

int GetInt(const std::string& key);
float GetFloat(const std::string& key);
std::string GetString(const std::string& key);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);

} // namespace PrefsCache

namespace theGame {

/// A flag is stored as 1 or 0; any other value reads as false.
bool Prefs_GetBool(const std::string& key);
void Prefs_SetBool(const std::string& key, bool value);

/// A large number is stored as decimal text. The empty text is 0; a text that is no number throws.
std::uint64_t Prefs_GetUlong(const std::string& key);
void Prefs_SetUlong(const std::string& key, std::uint64_t value);

} // namespace theGame
