/*
 * Keeps the preferences in memory and writes changed keys to an SQLite database. Open loads all
 * values at once, and from then on the getters read only the map in `store`. Setters and DeleteKey
 * change that map and note the key; Flush or CommitChanges hands the noted keys to
 * Database::Write, which stores them in one transaction. A change is therefore visible at once but
 * on disk only after a commit. A database found damaged on opening is renamed and a new one begun.
 */
#include "platform/preferences.h"

#include "platform/files.h"

#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <variant>

namespace prefs {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

/// The database file is no sound store; other errors (a full disk, no permission) say nothing of the file.
class Damaged : public files::Error {
public:
    using files::Error::Error;
};

// Owns the connection and turns SQLite's result codes into exceptions through Check.
class Database {
public:
    explicit Database(std::string path) : path_(std::move(path))
    {
        sqlite3* connection = nullptr;
        const int result = sqlite3_open(path_.c_str(), &connection);
        // Taken over before the check, because SQLite usually gives a connection even when opening
        // fails. It must be closed, and it holds the error message.
        connection_.reset(connection);
        Check(result);
        constexpr int PATIENCE_WITH_READERS_MS = 250;
        sqlite3_busy_timeout(connection, PATIENCE_WITH_READERS_MS);
        // With a write-ahead log a commit that survives a power cut costs a single sync.
        Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    }

    Values ReadAll()
    {
        // The check gives a single row, "ok" or the first problem found, so damage shows up before
        // any value is used.
        const Statement verdict = Prepare("PRAGMA integrity_check(1)");
        if (Step(verdict) && ColumnText(verdict, 0) != "ok")
            throw Damaged(ColumnText(verdict, 0) + ": " + path_);

        Values values;
        const Statement rows = Prepare("SELECT key, value FROM prefs");
        while (Step(rows))
            values[ColumnText(rows, 0)] = ColumnValue(rows, 1);
        return values;
    }

    /// Makes the given keys on disk what they are in `values`, in one transaction.
    void Write(const std::set<std::string>& keys, const Values& values)
    {
        // Stands before the try block: when it throws, no transaction has begun that would need a
        // rollback.
        files::CountWrite(path_);
        try {
            // Takes the write lock at the start, so a conflict with another writer shows before
            // any row is changed.
            Execute("BEGIN IMMEDIATE");
            const Statement store = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
            const Statement erase = Prepare("DELETE FROM prefs WHERE key = ?1");
            for (const std::string& key : keys) {
                const auto entry = values.find(key);
                // A noted key without a value was deleted. With the keys a and b noted and only a
                // in `values`, a is stored and b erased.
                const Statement& statement = entry != values.end() ? store : erase;
                Bind(statement, 1, key);
                if (entry != values.end())
                    std::visit([&](const auto& value) { Bind(store, 2, value); }, entry->second);
                Step(statement);
                // SQLite refuses new bindings on a statement that has been stepped and not reset,
                // and the next key uses the same one.
                sqlite3_reset(statement.get());
            }
            Execute("COMMIT");
            files::TellChange({.kind = files::Change::Kind::Commit, .path = path_});
        } catch (const files::Error&) {
            // The statements are already finalized by the unwinding. The result is ignored because
            // BEGIN itself may have failed, and the first error is the one to report.
            sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    // Row and done are successes of a step. The codes sorted out as Damaged are those on which
    // Open replaces the file; with others, such as a full disk, it stays in place.
    void Check(int result) const
    {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
            return;
        const std::string reason = result == SQLITE_FULL ? "disk full" : sqlite3_errmsg(connection_.get());
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
            throw Damaged(reason + ": " + path_);
        throw files::Error(reason + ": " + path_);
    }

    void Execute(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return {statement, &sqlite3_finalize};
    }

    /// True when the statement gave a row.
    bool Step(const Statement& statement)
    {
        const int result = sqlite3_step(statement.get());
        Check(result);
        return result == SQLITE_ROW;
    }

    void Bind(const Statement& statement, int index, int value)
    {
        Check(sqlite3_bind_int(statement.get(), index, value));
    }
    void Bind(const Statement& statement, int index, float value)
    {
        Check(sqlite3_bind_double(statement.get(), index, static_cast<double>(value)));
    }
    void Bind(const Statement& statement, int index, const std::string& value)
    {
        // SQLite does not copy the text, so it must live until the step is done. Here it belongs
        // to the key set or the value map, neither of which changes during a write.
        Check(sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    static std::string ColumnText(const Statement& row, int column)
    {
        // The text is fetched before its length, since fetching may convert the value and change
        // the byte count. A null gives an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row.get(), column))) : "";
    }

    // The type comes from the stored value, as the column declares none. A float of 2 thus comes
    // back as a float and not as an int.
    static Value ColumnValue(const Statement& row, int column)
    {
        switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int(row.get(), column);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(row.get(), column));
        default:
            return ColumnText(row, column);
        }
    }

    std::string path_;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, &sqlite3_close};
};

// `values` is what the game sees; `unwrittenKeys` names the entries in which the database may
// differ from it. The flag tells whether a new attempt to write is worthwhile.
struct Store {
    std::unique_ptr<Database> database;
    Values values;
    std::set<std::string> unwrittenKeys;
    bool changedSinceLastTry = false;
    std::string damageReport;
};

Store store;

void Load(const std::string& path)
{
    // SQLite would take it for a new database, and the loss would go unnoticed.
    if (files::Exists(path) && files::Length(path) == 0)
        throw Damaged("the file is empty: " + path);
    // The store gets the database only once it has been read. If reading throws, the local pointer
    // closes the connection before Open moves the file.
    auto database = std::make_unique<Database>(path);
    store.values = database->ReadAll();
    store.database = std::move(database);
}

/// Moves the database and its companion files to the first free name, and returns that name.
std::string SetAside(const std::string& path)
{
    std::string aside = path + ".damaged";
    for (int number = 2; files::Exists(aside); ++number)
        aside = path + ".damaged" + std::to_string(number);
    // The main file goes last. If an earlier move fails, it is still in its place and the name
    // chosen is still free. The companions keep their endings after the new name, where SQLite
    // looks for them.
    for (const char* ending : {"-wal", "-shm", "-journal", ""})
        if (files::Exists(path + ending))
            files::Move(path + ending, aside + ending);
    // What the new database commits must outlast a power cut, which would otherwise put the damaged one back in place.
    files::SyncDataFolder();
    return aside;
}

void MarkChanged(const std::string& key)
{
    store.unwrittenKeys.insert(key);
    store.changedSinceLastTry = true;
}

// There is no conversion between types: a key stored as an int gives 0 as a float, just as a
// missing key does.
template <class T>
T Get(const std::string& key)
{
    const auto entry = store.values.find(key);
    const T* value = entry != store.values.end() ? std::get_if<T>(&entry->second) : nullptr;
    return value ? *value : T{};
}

void Set(const std::string& key, const Value& value)
{
    const auto [entry, added] = store.values.try_emplace(key, value);
    // Setting the same value again causes no write. The type counts as well: an int 1 replaced by
    // a float 1 is a change.
    if (!added && entry->second == value)
        return;
    entry->second = value;
    MarkChanged(key);
}

} // namespace

void Open()
{
    Close();
    const std::string path = files::PathOf("prefs.db");
    try {
        Load(path);
    } catch (const Damaged& damage) {
        store.damageReport = std::string(damage.what()) + " (set aside as " + SetAside(path) + ")";
        std::fprintf(stderr, "The preferences were damaged: %s\n", store.damageReport.c_str());
        // The path is free now, so this creates a new, empty database. Should it fail too, the
        // exception goes to the caller.
        Load(path);
    }
}

void Close()
{
    // Forces a last attempt even if the previous one failed and nothing has changed since.
    store.changedSinceLastTry = true;
    CommitChanges();
    store = {};
}

const std::string& DamageReport()
{
    return store.damageReport;
}

int GetInt(const std::string& key)
{
    return Get<int>(key);
}

float GetFloat(const std::string& key)
{
    return Get<float>(key);
}

std::string GetString(const std::string& key)
{
    return Get<std::string>(key);
}

void SetInt(const std::string& key, int value)
{
    Set(key, value);
}

void SetFloat(const std::string& key, float value)
{
    Set(key, value);
}

void SetString(const std::string& key, const std::string& value)
{
    Set(key, value);
}

bool HasKey(const std::string& key)
{
    return store.values.contains(key);
}

// The key is gone from the map but noted as unwritten, which Write takes as an order to erase its
// row.
void DeleteKey(const std::string& key)
{
    if (store.values.erase(key) > 0)
        MarkChanged(key);
}

// The map is sorted, so matching keys lie side by side: with "a", "b1", "b2" and "c", the prefix
// "b" starts at "b1" and stops at "c". The keys are copies, so the caller may delete entries while
// going through them.
std::vector<std::string> KeysWithPrefix(const std::string& prefix)
{
    std::vector<std::string> keys;
    for (auto entry = store.values.lower_bound(prefix); entry != store.values.end() && entry->first.starts_with(prefix);
         ++entry)
        keys.push_back(entry->first);
    return keys;
}

void Flush()
{
    // Cleared before the write and the keys only after it: if the write throws, the keys remain
    // for a later attempt, but CommitChanges makes none until something changes.
    store.changedSinceLastTry = false;
    if (store.database && !store.unwrittenKeys.empty())
        store.database->Write(store.unwrittenKeys, store.values);
    store.unwrittenKeys.clear();
}

// Tells whether nothing is left to write. On a full disk the first call tries, prints the error
// and returns false; further calls return false without touching the disk until a value changes or
// Close asks for a last attempt.
bool CommitChanges() noexcept
{
    if (!store.changedSinceLastTry)
        return store.unwrittenKeys.empty();
    try {
        Flush();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The preferences could not be written: %s\n", error.what());
    }
    return store.unwrittenKeys.empty();
}

} // namespace prefs
