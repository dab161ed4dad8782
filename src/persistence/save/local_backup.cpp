#include "persistence/save/local_backup.h"

#include "base/checksum.h"
#include "base/text.h"
#include "game/loop/pause_quit.h"
#include "help/console/dev_switches.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/board_rows.h"
#include "platform/clocks.h"
#include "platform/files.h"

#include <fmt/core.h>

#include <set>

namespace theGame {
namespace {

constexpr char BACKUP_SPLIT_CHAR = '\t';
constexpr std::string_view DATE_KEY = "date";
/// How much later than the file's own date the preferences may date it.
constexpr int DATE_TOLERANCE_SECONDS = 5;

std::string BackupLine(std::string_view key, std::string_view value)
{
    return fmt::format("{}{}{}\r\n", key, BACKUP_SPLIT_CHAR, value);
}

/// "12/18/2026 03:05:09"
std::string BackupDateText(const base::DateTime& date)
{
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.month, date.day, date.year, date.hour, date.minute,
                       date.second);
}

std::optional<base::DateTime> ParseBackupDate(const std::string& text)
{
    const std::vector<std::string> parts = base::Split(base::ReplaceAll(text, " ", "/"), '/');
    if (parts.size() != 4)
        return std::nullopt;
    return base::DateTime::FromText(fmt::format("{}-{}-{} {}", parts[2], parts[0], parts[1], parts[3]));
}

/// Nothing for the kinds that have no value of their own.
std::optional<std::string> StoredValueText(const std::string& key, svp_TYPEID type)
{
    switch (type) {
    case svp_TYPEID::INT:
        return std::to_string(PrefsCache::GetInt(key));
    case svp_TYPEID::FLOAT:
        return fmt::format("{}", PrefsCache::GetFloat(key));
    case svp_TYPEID::STRING:
        return PrefsCache::GetString(key);
    default:
        return std::nullopt;
    }
}

/// Also collects what the quit screen shows of the backup.
std::string BuildBackupText(const std::string& date)
{
    std::string text = BackupLine(DATE_KEY, date);
    applicationQuitList.clear();
    applicationQuitListtempint2 = 0;
    ForEachBoardRow([&](int part, int y) {
        const std::string key = BoardRowKey(part, y);
        if (!PrefsCache::HasKey(key))
            return;
        text += BackupLine(key, PrefsCache::GetString(key));
        ++applicationQuitListtempint2;
    });
    for (int svp = svp_c; svp < svp_MAX; ++svp) {
        const std::string key = GetSavePath(svp);
        const auto value = PrefsCache::HasKey(key) ? StoredValueText(key, SavePositionType(svp)) : std::nullopt;
        if (!value)
            continue;
        text += BackupLine(key, *value);
        if (gameQuittin)
            applicationQuitList.push_back(*value);
    }
    return text;
}

/// Whether a backup is dated otherwise than the last one that the preferences know of, and not in the future.
bool IsOfAnotherSave(const std::string& text)
{
    const std::string firstLine = text.substr(0, text.find('\r'));
    const auto inFile = ParseBackupDate(base::Split(firstLine, BACKUP_SPLIT_CHAR).back());
    return inFile && BackupDateText(*inFile) != PrefsCache::GetString(GetBackupSpecialKey()) &&
           inFile->ToSeconds() <= clocks::UtcNow().ToSeconds();
}

/// One pass over a backup file. The Check functions answer whether reading may go on.
class BackupChecker {
public:
    BackupChecker(BackupMode mode, int slot) : mode_(mode), slot_(slot) {}

    BackupResult Run(const std::string& path)
    {
        try {
            if (CheckLines(files::ReadAll(path)))
                RemoveSurplusRows();
        } catch (const files::Error& error) {
            ToLog(fmt::format("[error] at 0xD4:09:'{}'", error.what()));
            result_.io = true;
        }
        return result_;
    }

private:
    bool Repairs() const { return mode_ != BackupMode::Verify; }

    bool Malformed(const std::string& code)
    {
        ToLog("[error] at 0xD4:" + code);
        result_.issue = true;
        return false;
    }

    bool CheckLines(std::string_view text)
    {
        // A file that was cut short ends in part of a value, which must not replace the whole one.
        const std::size_t wholeLines = text.rfind('\n') + 1;
        for (const std::string& line : base::SplitLines(text.substr(0, wholeLines)))
            if (!CheckLine(line))
                return false;
        return wholeLines == text.size() || Malformed(fmt::format("02:'0':'{}'", text.substr(wholeLines)));
    }

    bool CheckLine(const std::string& line)
    {
        const std::vector<std::string> fields = base::Split(line, BACKUP_SPLIT_CHAR);
        if (fields.size() != 2)
            return Malformed(fmt::format("02:'{}':'{}'", fields.size(), line));
        if (fields[0] == DATE_KEY)
            return CheckDate(fields[1]);
        const std::optional<int> position = PositionOf(fields[0]);
        return position && CheckPosition(*position, fields[1]);
    }

    bool CheckDate(const std::string& text)
    {
        if (!Repairs() || !PrefsCache::HasKey(GetBackupSpecialKey(slot_)))
            return true;
        const auto inFile = ParseBackupDate(text);
        const auto expected = ParseBackupDate(PrefsCache::GetString(GetBackupSpecialKey(slot_)));
        const std::int64_t staleness = inFile && expected ? expected->ToSeconds() - inFile->ToSeconds() : 0;
        result_.dateIssue = staleness > DATE_TOLERANCE_SECONDS;
        if (result_.dateIssue || (staleness != 0 && !VERSION_STABLE))
            ToLog(fmt::format("[error] at 0xF2:{}:{}", result_.dateIssue ? "A0" : "B0", staleness));
        return !result_.dateIssue;
    }

    /// Nothing for a key that is malformed or belongs to another slot.
    std::optional<int> PositionOf(const std::string& key)
    {
        const std::vector<std::string> parts = base::Split(key, '_');
        if (parts.size() != 2) {
            Malformed(fmt::format("03:'{}':'{}'", parts.size(), key));
            return std::nullopt;
        }
        const std::optional<int> slot = base::TryParse<int>(parts[0]);
        if (!slot)
            Malformed(fmt::format("12:'{}'", parts[0]));
        const std::optional<int> position = base::TryParse<int>(parts[1]);
        if (!position)
            Malformed(fmt::format("04:'{}'", parts[1]));
        if (slot == slot_)
            return position;
        Malformed(fmt::format("13:'{}':'{}'", slot.value_or(-1), slot_));
        return std::nullopt;
    }

    bool CheckPosition(int position, const std::string& value)
    {
        const std::string key = GetSavePath(position, slot_);
        keysSeen_.insert(key);
        if (position == svp_lastdate) {
            savedInFile_ = base::TryParse<int>(value);
            savedInStore_ = PrefsCache::HasKey(key) ? std::optional(PrefsCache::GetInt(key)) : std::nullopt;
        }
        if (position == svp_zero) {
            Malformed("05");
            return true;
        }
        if (position > svp_zero && position < svp_MAX)
            return CheckValue(key, SavePositionType(position), value);
        if (position >= minimum_value_of_svp_c && position <= maximum_value_of_svp_c)
            return CheckValue(key, svp_TYPEID::STRING, value);
        ToLog(fmt::format("[error] at 0xD4:11:'{}':'{}'", key, value));
        result_.warning = true;
        return true;
    }

    bool CheckValue(const std::string& key, svp_TYPEID type, const std::string& text)
    {
        if (type == svp_TYPEID::INT) {
            const auto value = base::TryParse<int>(text);
            if (!value)
                return Malformed(fmt::format("06:'{}'", text));
            Compare(key, *value, PrefsCache::GetInt(key), PrefsCache::SetInt);
        } else if (type == svp_TYPEID::FLOAT) {
            const auto value = base::TryParse<float>(base::ReplaceAll(text, ",", "."));
            if (!value)
                return Malformed(fmt::format("07:'{}'", text));
            Compare(key, *value, PrefsCache::GetFloat(key), PrefsCache::SetFloat);
        } else if (type == svp_TYPEID::STRING) {
            Compare(key, text, PrefsCache::GetString(key), PrefsCache::SetString);
        }
        return true;
    }

    template <class T, class Setter>
    void Compare(const std::string& key, const T& inFile, const T& stored, Setter set)
    {
        if (inFile == stored && PrefsCache::HasKey(key))
            return;
        NoteDifference(fmt::format("'{}'!='{}'({})", key, inFile, stored));
        if (Repairs())
            set(key, inFile);
    }

    void NoteDifference(const std::string& description)
    {
        if (mode_ != BackupMode::Replay)
            Malformed("10:" + description);
        result_.repair = result_.repair || Repairs();
    }

    /// When the preferences have lost the writes of the last save, they hold the rows that this save emptied, which
    /// are in no line of its file; keeping them would mix two boards. A row is removed only when the file is
    /// certainly of a later save than the preferences: its own date of the save is later than theirs. Writes outside
    /// a save only ever make the preferences' date later.
    void RemoveSurplusRows()
    {
        // The rows come first, so a file that reaches the last-save date holds them all, unless a key is garbled.
        if (mode_ != BackupMode::Repair || result_.warning || !savedInFile_ || !savedInStore_ ||
            *savedInFile_ <= *savedInStore_)
            return;
        ForEachBoardRow([&](int part, int y) {
            const std::string key = BoardRowKey(part, y, slot_);
            if (!PrefsCache::HasKey(key) || keysSeen_.contains(key))
                return;
            NoteDifference(fmt::format("'{}'!=''({})", key, PrefsCache::GetString(key)));
            PrefsCache::DeleteKey(key);
        });
    }

    BackupMode mode_;
    int slot_;
    BackupResult result_;
    std::set<std::string> keysSeen_;
    /// The packed dates of the last save in the file and in the preferences, as they were before the repair.
    std::optional<int> savedInFile_;
    std::optional<int> savedInStore_;
};

} // namespace

bool BackupSave()
{
    const std::string date = BackupDateText(clocks::UtcNow());
    PrefsCache::SetString(GetBackupSpecialKey(), date);
    const std::string text = BuildBackupText(date);
    PrefsCache::SetString(GetBackupChecksumKey(), base::Checksum(text));
    try {
        files::WriteAll(BACKUP_PATH, text);
        return true;
    } catch (const files::Error& error) {
        ToLog(fmt::format("[error] at 0xD4:08:'{} '", error.what()));
        // A write leaves the old file whole, and it stays the backup of the last save that wrote one. Nothing is
        // repaired from it, as it is older than the date just stored.
        files::Discard(BACKUP_PATH);
        return false;
    }
}

void OutdateBackup()
{
    const std::string key = GetBackupSpecialKey();
    const std::optional<base::DateTime> written = ParseBackupDate(PrefsCache::GetString(key));
    base::DateTime date = clocks::UtcNow();
    if (written && date.ToSeconds() <= written->ToSeconds() + DATE_TOLERANCE_SECONDS)
        date = written->PlusSeconds(DATE_TOLERANCE_SECONDS + 1);
    PrefsCache::SetString(key, BackupDateText(date));
}

bool IsBackupDamaged()
{
    if (!PrefsCache::HasKey(GetBackupChecksumKey()))
        return false;
    try {
        const std::string text = files::ReadAll(BACKUP_PATH);
        return base::Checksum(text) != PrefsCache::GetString(GetBackupChecksumKey()) && !IsOfAnotherSave(text);
    } catch (const files::Error&) {
        return false; // BackupCheck reports that
    }
}

BackupResult BackupCheck(BackupMode mode, int idx)
{
    const std::string path = SlotFilePath(SlotFile::Backup, idx);
    if (!files::Exists(path))
        return {};
    return BackupChecker(mode, idx == CURRENT_SLOT ? SAVE_PATH_INDEX : idx).Run(path);
}

} // namespace theGame
