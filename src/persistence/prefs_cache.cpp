/*
 * Puts a map of trusted values per type in front of the preference store. Setters write to both;
 * getters read the store and let Guard compare the result with the map. The bool and 64-bit
 * functions go through these, so their values are guarded too.
 */
#include "persistence/prefs_cache.h"

#include "base/text.h"
#include "persistence/log/error_log.h"
#include "platform/preferences.h"

#include <fmt/core.h>

#include <unordered_map>

namespace PrefsCache {
namespace {

/// The value last written in this run, or else the first one read.
template <class T>
using Trusted = std::unordered_map<std::string, T>;

Trusted<int> varsInt;
Trusted<std::string> varsString;
Trusted<float> varsFloat;

template <class T>
T Guard(Trusted<T>& trusted, const std::string& key, const T& stored, std::string_view code)
{
    // An existing entry is left alone by try_emplace. If 5 was read first and the store now says
    // 9, the difference is logged and 5 returned; the store is not corrected, so the next read
    // logs again. The default of a missing key is remembered in the same way.
    const auto [entry, isFirstRead] = trusted.try_emplace(key, stored);
    T value = entry->second;
    if (!isFirstRead && value != stored)
        theGame::ToLog(fmt::format("[error] at 0xE4:{}:'{}':'{}'!='{}'", code, key, value, stored));
    return value;
}

} // namespace

int GetInt(const std::string& key)
{
    return Guard(varsInt, key, prefs::GetInt(key), "01");
}

std::string GetString(const std::string& key)
{
    return Guard(varsString, key, prefs::GetString(key), "02");
}

float GetFloat(const std::string& key)
{
    return Guard(varsFloat, key, prefs::GetFloat(key), "03");
}

void SetInt(const std::string& key, int value)
{
    varsInt[key] = value;
    prefs::SetInt(key, value);
}

void SetString(const std::string& key, const std::string& value)
{
    varsString[key] = value;
    prefs::SetString(key, value);
}

void SetFloat(const std::string& key, float value)
{
    varsFloat[key] = value;
    prefs::SetFloat(key, value);
}

bool HasKey(const std::string& key)
{
    return prefs::HasKey(key);
}

void DeleteKey(const std::string& key)
{
    // The key's type is not known here, so it leaves all three maps. An entry left behind would
    // overrule the default on the next read.
    varsInt.erase(key);
    varsString.erase(key);
    varsFloat.erase(key);
    prefs::DeleteKey(key);
}

} // namespace PrefsCache

namespace theGame {

bool Prefs_GetBool(const std::string& key)
{
    return PrefsCache::GetInt(key) == 1;
}

void Prefs_SetBool(const std::string& key, bool value)
{
    PrefsCache::SetInt(key, value ? 1 : 0);
}

std::uint64_t Prefs_GetUlong(const std::string& key)
{
    const std::string text = PrefsCache::GetString(key);
    return text.empty() ? 0 : base::Parse<std::uint64_t>(text);
}

void Prefs_SetUlong(const std::string& key, std::uint64_t value)
{
    // Text has room for the full range: 5000000000 would not fit a 32-bit int.
    PrefsCache::SetString(key, std::to_string(value));
}

} // namespace theGame
