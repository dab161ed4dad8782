#pragma once

#include <string>
#include <vector>

/// The preference store: one int, float or text for each key, held in memory and kept in prefs.db.
/// A key that is missing or holds another kind reads as 0 or "". The game goes through PrefsCache.
/// While the store is not open it works in memory only.
namespace prefs {

/// Reads prefs.db of the open data folder. A damaged database is set aside under another name and
/// replaced by an empty one. Throws files::Error when there can be no database at all.
void Open();
/// Commits, closes the database and forgets every value.
void Close();

/// What was wrong with the database that Open set aside; empty when it was sound.
const std::string& DamageReport();

int GetInt(const std::string& key);
float GetFloat(const std::string& key);
std::string GetString(const std::string& key);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
std::vector<std::string> KeysWithPrefix(const std::string& prefix);

/// Writes every change to disk, all or none. Throws files::Error; the changes are then kept for the next try.
void Flush();
/// Flush for the end of a frame: free when nothing changed, and a failure waits for the next change.
/// Answers whether every change is on disk.
bool CommitChanges() noexcept;

} // namespace prefs
