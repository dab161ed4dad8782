/*
 * Keeps the stored elements in one list in memory and carries it to and from a record file, with a
 * second file as backup. LoadAll first puts an interrupted save right from the backup, then reads
 * and checks the record; if that throws, not_loaded_properly blocks InsertElement and SaveAll, so
 * the unreadable file is not overwritten. Inserting and deleting change the list and raise
 * SaveAll_anyChanges, and the file follows when SaveAll runs. EQ_PATH_FILE must be set before any
 * of the file work.
 */
#include "game/store/element_store.h"

#include "grid/cell_types.h"
#include "grid/constants.h"
#include "pages/store/store_state.h"
#include "persistence/log/error_log.h"
#include "persistence/record/record.h"
#include "platform/files.h"

#include <fmt/core.h>

#include <algorithm>

namespace eqScript {
namespace {

constexpr const char* RECORD_CLASS = "Storage";

/// How far a write has come, as the log tells it.
enum WriteStep { STEP_BACKUP = 0, STEP_SERIALISE = 1, STEP_WRITE = 2 };

std::vector<Element> storage;
bool SaveAll_anyChanges = false;

std::string BackupPath()
{
    return EQ_PATH_FILE + ".bak";
}

// Both arrays are MAX_ELEMENTS long however few elements there are, because FromRecord refuses any
// other length; `lastidx` tells how many slots count. The list must not be longer than that, since
// transform does not check the end of its output.
record::Object ToRecord()
{
    std::vector<int> types(MAX_ELEMENTS);
    std::vector<int> vars(MAX_ELEMENTS);
    std::ranges::transform(storage, types.begin(), &Element::type);
    std::ranges::transform(storage, vars.begin(), &Element::var);
    record::Object root(RECORD_CLASS);
    root.Add("elementType", types).Add("elementVar", vars).Add("lastidx", static_cast<int>(storage.size()));
    return root;
}

std::vector<Element> FromRecord(const record::Object& root)
{
    const auto& types = root.Get<std::vector<int>>("elementType");
    const auto& vars = root.Get<std::vector<int>>("elementVar");
    const int count = root.Get<int>("lastidx");
    if (types.size() != MAX_ELEMENTS || vars.size() != MAX_ELEMENTS || count < 0 || count > MAX_ELEMENTS)
        throw record::Error("the store has the wrong size");

    std::vector<Element> elements;
    for (int slot = 0; slot < count; ++slot) {
        if (types[slot] < 0 || types[slot] >= theGame::CELL_TYPE_MAX)
            throw record::Error("the store holds an unknown building");
        // A void slot is dropped without failing the load, and later ones close up: with a void in
        // slot 1 of 3, slot 2 becomes element 1.
        if (types[slot] == theGame::CELL_TYPE_VOID)
            theGame::ToLog("[error] at (0xB9)");
        else
            elements.push_back({types[slot], vars[slot]});
    }
    return elements;
}

/// A save that was cut short leaves no file, or an empty one, beside a good backup.
void RecoverFromBackup()
{
    const bool hasBackup = files::Exists(BackupPath());
    if (!files::Exists(EQ_PATH_FILE)) {
        if (hasBackup)
            files::Move(BackupPath(), EQ_PATH_FILE);
    } else if (files::Length(EQ_PATH_FILE) == 0) {
        // An empty backup is no better than an empty file, so it is left alone and logged as B; A
        // means there was no backup.
        if (hasBackup && files::Length(BackupPath()) > 0)
            files::Move(BackupPath(), EQ_PATH_FILE);
        else
            theGame::ToLog(hasBackup ? "[error] at (0xC5:01:B)" : "[error] at (0xC5:01:A)");
    }
}

} // namespace

const std::vector<Element>& Elements()
{
    return storage;
}

void LoadAll()
{
    storage.clear();
    not_loaded_properly = false;
    SaveAll_anyChanges = false;
    std::int64_t length = 0;
    try {
        RecoverFromBackup();
        // No file is a normal start: the store is empty and may be written.
        if (!files::Exists(EQ_PATH_FILE))
            return;
        length = files::Length(EQ_PATH_FILE);
        // Assigned only once the whole record has passed its checks, so a throw leaves the list
        // empty, not half filled.
        storage = FromRecord(record::Read(EQ_PATH_FILE, RECORD_CLASS));
    } catch (const std::exception& error) {
        theGame::ToLog(fmt::format("[error] at (0xC5:02:{0}:{0}) {1}", length, error.what()));
        not_loaded_properly = true;
    }
}

void SaveAll()
{
    if (not_loaded_properly || !SaveAll_anyChanges)
        return;
    // The file stays where it is until its successor is complete, so a failure has nothing to roll back.
    WriteStep step = STEP_BACKUP;
    try {
        if (files::Exists(EQ_PATH_FILE))
            files::WriteAll(BackupPath(), files::ReadAll(EQ_PATH_FILE));
        step = STEP_SERIALISE;
        const record::Object root = ToRecord();
        step = STEP_WRITE;
        record::Write(EQ_PATH_FILE, root);
        // Lowered only after the write returned; after a failure it stays up and the next SaveAll
        // tries again.
        SaveAll_anyChanges = false;
    } catch (const std::exception& error) {
        theGame::ToLog(fmt::format("[error] at (0xC2:{}) {}", static_cast<int>(step), error.what()));
    }
}

void DiscardDamagedFile()
{
    if (files::Exists(BackupPath()))
        files::Move(BackupPath(), EQ_PATH_FILE);
    else
        files::Delete(EQ_PATH_FILE);
}

int Capacity()
{
    const int upgrades = std::clamp(theGame::managerStore_10, 0, theGame::STORAGE_UPGRADE_MAX_LVL);
    return theGame::START_STORAGE_CAPACITY * (1 + upgrades);
}

bool IsStorageFull(int additional)
{
    // With room for 20 and 18 stored, 2 more fit and 3 do not. The signed size lets the difference
    // go below zero when the list exceeds the capacity.
    return Capacity() - std::ssize(storage) < std::max(additional, 1);
}

bool InsertElement(Element element)
{
    if (not_loaded_properly || IsStorageFull(1))
        return false;
    storage.push_back(element);
    SaveAll_anyChanges = true;
    return true;
}

void DeleteElement(int idx)
{
    if (idx < 0 || idx >= std::ssize(storage))
        return;
    // Later elements move down by one, so an index taken before this call may now mean another
    // element.
    storage.erase(storage.begin() + idx);
    SaveAll_anyChanges = true;
}

} // namespace eqScript
