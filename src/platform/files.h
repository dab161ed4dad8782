#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Files in the game's data folder. Every failure is a files::Error that names the file and the reason.
namespace files {

/// The message contains "disk full" when the disk or the user's quota has no room left.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    Error(const std::string& message, std::string action) : std::runtime_error(message), action_(std::move(action)) {}

    /// What failed: "open", "read", "write", "sync", "rename", "delete" or "lock"; empty when not told.
    const std::string& Action() const { return action_; }

private:
    std::string action_;
};

/// Creates the folder if need be and locks it. Throws when it cannot be written or another instance holds it.
void OpenDataFolder(const std::string& path);
void CloseDataFolder();

/// The open data folder, without a closing slash; empty when none is open.
const std::string& DataFolder();
/// Full path of a file in the data folder. Throws when no folder is open.
std::string PathOf(std::string_view name);

bool Exists(const std::string& path);
std::int64_t Length(const std::string& path);
/// The bytes in the files that lie directly in the data folder. A file that cannot be measured counts as empty.
std::int64_t DataFolderLength();

std::string ReadAll(const std::string& path);
/// The file's lines without their endings (LF or CR LF).
std::vector<std::string> ReadLines(const std::string& path);

/// Creates or replaces the file. It is written beside its target, synced and renamed, so that a crash
/// or a failure leaves the old content whole.
void WriteAll(const std::string& path, std::string_view bytes);
/// Adds to the end of the file, creating it if need be.
void Append(const std::string& path, std::string_view bytes);
/// A missing file is no error.
void Delete(const std::string& path);
/// Renames a file, replacing one that has the new name.
void Move(const std::string& from, const std::string& to);
/// Puts on disk the names that this layer gave to files of the data folder or took from them since its last sync: a
/// rename, a new file or a deletion survives a power cut only once its folder is synced. Free when no name changed.
void SyncDataFolder();

/// From now on WriteAll holds each new content back beside its file, so that several files can change as one.
/// Reading gives the new content, but after a crash the files are as they were. What a batch that is still open
/// holds back goes into the new one.
void BeginBatch(int number);
/// Drops the new content that the open batch holds back for the file, which stays as the last finished batch left
/// it. Does nothing when the batch holds nothing for it, or when there is no batch.
void Discard(const std::string& path);
/// Puts the files that the batch with this number held back in their places, and deletes those of any other batch.
/// It can also finish a batch that an earlier run left behind.
void FinishBatch(int number);

/// For tests: the n-th write from now (1 is the next) fails as on a full disk. 0 withdraws the order.
/// Only writes to paths that contain `pathPart` are counted.
void FailNthWrite(int n, std::string pathPart = "");
/// Counts a write for FailNthWrite, and throws when it is the one to fail.
void CountWrite(const std::string& path);

/// For tests: a change that was made to the disk, in the terms of what a power cut may keep of it.
struct Change {
    enum class Kind {
        Truncate,   ///< the file is created, or emptied
        Write,      ///< `bytes` are added to its end; the file is created if need be
        Sync,       ///< its content is on disk
        Rename,     ///< it is now called `to`, replacing what had that name
        Delete,     ///< its name is gone
        SyncFolder, ///< every name of the data folder is on disk
        Commit,     ///< the preference store in the file committed a transaction, which is on disk once this is told
    };
    Kind kind;
    std::string path;
    std::string to = {};
    std::string bytes = {};
};
/// For tests: from now on every change is told to `observer` once it is made; an empty observer ends that.
void ObserveChanges(std::function<void(const Change&)> observer);
/// Tells the observer of a change that was made without this layer.
void TellChange(const Change& change);

} // namespace files
