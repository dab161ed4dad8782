/*
 * Stores module healths, repair timers and `sv20ints` as space-separated text, and reads them
 * back. Saving and loading go through one Store and one Restore, which take a Notation, so each
 * list must use the same position and notation in both directions. Only the healths get starting
 * values when nothing was stored.
 */
#include "notify/maintenance/maintenance_save.h"

#include "base/text.h"
#include "notify/maintenance/modules.h"
#include "notify/saved_ints.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/base93.h"
#include "persistence/save/save_keys.h"

#include <fmt/core.h>

#include <span>

using namespace theGame;

namespace maintenanceScript {
namespace {

/// How the numbers of one save position are written.
struct Notation {
    std::string (*write)(int);
    std::optional<int> (*read)(std::string_view);
};

// This reader always yields a value, so the early stop in Restore can come only from `DECIMAL`.
constexpr Notation BASE_93{
    [](int value) { return convertvalto93(value); },
    [](std::string_view field) { return std::optional(static_cast<int>(convert93toval(field))); },
};
constexpr Notation DECIMAL{[](int value) { return std::to_string(value); }, base::TryParse<int>};

// Position in the list is the only key: reordering or resizing an array changes what stored text
// means.
void Store(int position, std::span<const int> values, Notation notation)
{
    std::vector<std::string> fields;
    for (const int value : values)
        fields.push_back(notation.write(value));
    PrefsCache::SetString(GetSavePath(position), base::Join(fields, " "));
}

/// False when nothing is stored. A wrong number of fields changes nothing; an unreadable field ends the reading.
bool Restore(int position, std::span<int> values, Notation notation, std::string_view errorCode)
{
    const std::string text = PrefsCache::GetString(GetSavePath(position));
    // Fifteen numbers need 14 spaces alone, so text this short cannot be a list of modules.
    if (text.size() < 2)
        return false;
    const std::vector<std::string> fields = base::Split(text, ' ');
    if (fields.size() != values.size()) {
        ToLog(fmt::format("[error] at ({}:{})", errorCode, fields.size()));
        // Still true, since something was stored; SaveSpecialLoad then leaves the healths alone.
        return true;
    }
    for (std::size_t index = 0; index < fields.size(); ++index) {
        const std::optional<int> value = notation.read(fields[index]);
        if (!value)
            break;
        values[index] = *value;
    }
    return true;
}

} // namespace

void SaveSpecialSave()
{
    Store(svp_maintenance_sv1, maintenance_ModuleHealth, BASE_93);
    Store(svp_maintenance_sv2, maintenance_ModuleRepair, BASE_93);
    Store(svp_sv20ints, sv20ints, DECIMAL);
}

void SaveSpecialLoad()
{
    if (!Restore(svp_maintenance_sv1, maintenance_ModuleHealth, BASE_93, "maintenance0x01")) {
        if (IsWearEnabled())
            SetStandardHealths();
        else
            maintenance_ModuleHealth.fill(MODULE_MAX_HEALTH);
    }
    Restore(svp_maintenance_sv2, maintenance_ModuleRepair, BASE_93, "maintenance0x02");
    Restore(svp_sv20ints, sv20ints, DECIMAL, "maintenance0x03");
}

} // namespace maintenanceScript
