/*
 * Converts values that older builds stored in the current slot into the keys and formats that are
 * read today. BackwardCompatibility takes the build from the slot's stored version and runs the
 * conversions in turn, but each one decides from the stored keys whether it has work, and the
 * build only feeds a log check. All reads and writes go through the preferences, so the
 * conversions have to run before the loader reads the same keys.
 */
#include "persistence/save/save_migration.h"

#include "base/text.h"
#include "help/console/dev_switches.h"
#include "help/page/settings.h"
#include "pages/daylight.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "platform/preferences.h"
#include "ui/lang/languages.h"

#include <fmt/core.h>

#include <array>

namespace theGame {
namespace {

constexpr int LAST_BUILD_WITH_OLD_KEYS = 149;
/// A day's supply used to be an int in a unit this much coarser.
constexpr std::uint64_t OLD_SUPPLY_UNIT = 1000;

void ExpectOldBuild(int build, std::string_view code)
{
    // An old key in a newer build is only logged; the conversion goes ahead either way.
    if (build > LAST_BUILD_WITH_OLD_KEYS)
        ToLog(fmt::format("[error] at 0xF0:{}:{}>{}", code, build, LAST_BUILD_WITH_OLD_KEYS));
}

void TellDeveloper(const std::string& conversion)
{
    if (!VERSION_STABLE)
        ToLog("[i] converted " + conversion);
}

int TakeInt(int svp)
{
    const int value = PrefsCache::GetInt(GetSavePath(svp));
    PrefsCache::DeleteKey(GetSavePath(svp));
    return value;
}

void PackStoreStates(int build)
{
    // The first item's key stands for the whole family. Positions 40 to 51 become one text of
    // twelve numbers in that order, with the manager timer last.
    if (!PrefsCache::HasKey(GetSavePath(svp_managerStore_0)))
        return;
    ExpectOldBuild(build, "001");
    std::vector<int> states;
    for (int svp = svp_managerStore_0; svp <= svp_managerStore_managerTimer; ++svp)
        states.push_back(TakeInt(svp));
    PrefsCache::SetString(GetSavePath(svp_managerStore), PackValuesAsString(states, PACKED_VALUE_SEPARATOR));
    PrefsCache::DeleteKey(GetSavePath(svp_d_counter));
}

void PackSpins(int build)
{
    if (!PrefsCache::HasKey(GetSavePath(svp_casinoSpins)))
        return;
    ExpectOldBuild(build, "002");
    const int spins = TakeInt(svp_casinoSpins);
    // The spins take the second of five fields, so 7 spins are stored as "0|7|0|0|0".
    PrefsCache::SetString(GetSavePath(svp_watchedAds),
                          PackValuesAsString(std::array{0, spins, 0, 0, 0}, PACKED_VALUE_SEPARATOR));
    TellDeveloper(fmt::format("{} spins to new format", spins));
}

/// The int that the key held; nothing when it is in today's form already.
std::optional<int> WidenSupply(const std::string& key)
{
    const int old = PrefsCache::GetInt(key);
    // Zero and negative readings leave the key untouched, which also keeps the cast below from
    // wrapping. An old 42 is stored as 42000.
    if (old <= 0)
        return std::nullopt;
    PrefsCache::DeleteKey(key);
    Prefs_SetUlong(key, static_cast<std::uint64_t>(old) * OLD_SUPPLY_UNIT);
    return old;
}

void WidenSupplyHistory()
{
    // By the keys that exist, since the day counter of an imported save can be any number.
    const std::string prefix = GetSavePath(svp_d);
    const int today = PrefsCache::GetInt(GetSavePath(svp_gameDay));
    int converted = 0;
    for (const std::string& key : prefs::KeysWithPrefix(prefix)) {
        // With the prefix "4_30", the key "4_3012" gives day 12. A suffix that is no number counts
        // as day 0 and fails the range check, as does the day in progress.
        const int day = base::TryParse<int>(key.substr(prefix.size())).value_or(0);
        if (day >= 1 && day < today && WidenSupply(key))
            ++converted;
    }
    if (converted > 0)
        TellDeveloper(fmt::format("{} dayprocent d to new format", converted));
}

void WidenSupplies(int build)
{
    const std::string key = GetSavePath(svp_day_supply_procent);
    const std::optional<int> old = WidenSupply(key);
    // The running day decides for the history: closed days are looked at only when its own value
    // was converted.
    if (!old)
        return;
    ExpectOldBuild(build, "003");
    TellDeveloper(fmt::format("{} dayprocent to new format ({})", *old, Prefs_GetUlong(key)));
    WidenSupplyHistory();
}

/// Settings used to be kept in each slot; the first such slot to be loaded sets them for all.
std::optional<int> TakeSetting(int svp, const std::string& globalKey)
{
    // A global value that exists already wins, and the slot's old value then stays where it is.
    if (PrefsCache::HasKey(globalKey) || !PrefsCache::HasKey(GetSavePath(svp)))
        return std::nullopt;
    const int value = TakeInt(svp);
    PrefsCache::SetInt(globalKey, value);
    return value;
}

void MakeSettingsGlobal()
{
    // The variable in memory is set as well, since TakeSetting changes only the preferences.
    if (const auto value = TakeSetting(svp_soundOff, "soundoff"))
        soundOff = *value == 1;
    if (const auto value = TakeSetting(svp_sunlight, "sunlight"))
        sunlight = *value;
    if (const auto value = TakeSetting(svp_LANG, "lang"))
        varlist::LANGUAGE = varlist::ValidLanguage(*value);
}

} // namespace

void BackwardCompatibility()
{
    const int build = GetBuildFromVersion(PrefsCache::GetString(GetSavePath(svp_version)));
    // Without a readable version nothing is converted, as in a slot that has never been saved.
    if (build == -1)
        return;
    PackStoreStates(build);
    PackSpins(build);
    WidenSupplies(build);
    MakeSettingsGlobal();
}

} // namespace theGame
