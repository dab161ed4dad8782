/*
 * Settles on one id at start-up by looking at which of its two copies exist: two are compared, a
 * single one is copied across, and none leads to a new id. Each path that completes leaves gpci
 * set, which Require tests later.
 */
#include "persistence/installation_id.h"

#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "platform/files.h"
#include "platform/rng.h"
#include "ui/messages/notice.h"

#include <fmt/core.h>

namespace theGame::GPCI {
namespace {

constexpr const char* KEY = "gpci";
constexpr std::size_t ID_LENGTH = 16;

std::string GetPath()
{
    return files::PathOf("gp.ci");
}

std::string Generate(std::size_t bytes)
{
    std::string id;
    // Draws from '!' to '~', the printable ASCII characters without the blank.
    while (id.size() < bytes)
        id += static_cast<char>(rng::Range('!', '~' + 1));
    return id;
}

void saveInFile(const std::string& id)
{
    try {
        files::WriteAll(GetPath(), id);
        // A new id is committed to the preferences at the end of the frame; after a power cut the file must not
        // still hold the old one, or the next start would make a third.
        files::SyncDataFolder();
    } catch (const files::Error& error) {
        // A failed write is only logged; the id still lives in gpci and the preferences, and the
        // next Check can rebuild the file.
        ToLog(fmt::format("[error] at 0xF3:A3:'{}'", error.what()));
    }
    // Runs after a caught error too, so one failed first write can log both codes.
    if (!files::Exists(GetPath()))
        ToLog("[error] at 0xF3:A4");
}

void Create()
{
    gpci = Generate(ID_LENGTH);
    saveInFile(*gpci);
    PrefsCache::SetString(KEY, *gpci);
    created = true;
}

void RestoreMissingCopy(bool fromPreference)
{
    if (fromPreference)
        saveInFile(PrefsCache::GetString(KEY));
    else
        PrefsCache::SetString(KEY, files::ReadAll(GetPath()));
    gpci = PrefsCache::GetString(KEY);
    // "True" means that the file was missing, "False" that the preference was.
    ToLog(fmt::format("[error] at 0xF3:A2:{}", fromPreference ? "True" : "False"));
}

void CompareCopies()
{
    const std::string inFile = files::ReadAll(GetPath());
    const std::string inPreference = PrefsCache::GetString(KEY);
    if (inFile == inPreference) {
        gpci = inPreference;
        return;
    }
    ToLog(fmt::format("[error] at 0xF3:A1:'{}':'{}'", inFile, inPreference));
    // Nothing tells which of two differing copies is right, so both are overwritten with a fresh
    // id.
    Create();
}

} // namespace

void Check()
{
    const bool hasPreference = PrefsCache::HasKey(KEY);
    const bool hasFile = files::Exists(GetPath());
    if (hasPreference && hasFile)
        CompareCopies();
    else if (hasPreference || hasFile)
        RestoreMissingCopy(hasPreference);
    else
        Create();
}

bool Require(const std::string& errorCode)
{
    // Also covers a Check that threw before it could set the id.
    if (!gpci) {
        SendPlayerError("The device cannot be identified.");
        ToLog("[error] at " + errorCode);
    }
    return gpci.has_value();
}

} // namespace theGame::GPCI
