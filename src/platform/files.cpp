/*
 * Reads, replaces and deletes files, and keeps one data folder locked against a second running
 * game. A replacement is written to a draft, synced and renamed into place; while a batch is open
 * it gets a held name instead, which reads prefer, until FinishBatch gives it the real one.
 * Renames and deletions mark the folder's names as changed, and SyncDataFolder puts those names on
 * disk. Failed system calls mostly end in Fail, which throws Error. The state lives in plain
 * variables of the namespace without a mutex, so concurrent calls need a lock outside.
 */
#include "platform/files.h"

#include "base/text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

namespace files {
namespace {

std::function<void(const Change&)> changeObserver;
/// A name in the data folder changed since its last sync.
bool namesChanged = false;

// Takes the error code as a value because building the message may itself change errno.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int code)
{
    // The reason comes first: some callers keep only the start of the message.
    const bool full = code == ENOSPC || code == EDQUOT;
    throw Error(std::string(full ? "disk full" : std::strerror(code)) + ": cannot " + std::string(action) + " " + path,
                std::string(action));
}

// Owns one descriptor, of a file or a folder. Copying is forbidden, as two owners would close the
// same descriptor twice.
class OpenFile {
public:
    // O_CLOEXEC keeps the descriptor, and with it a lock, from passing to programs that this
    // process starts.
    OpenFile(std::string path, int flags)
        : path_(std::move(path)), descriptor_(::open(path_.c_str(), flags | O_CLOEXEC, 0666))
    {
        if (descriptor_ < 0)
            Fail("open", path_, errno);
        if (flags & O_TRUNC)
            TellChange({.kind = Change::Kind::Truncate, .path = path_});
    }
    ~OpenFile()
    {
        // Ignores a failed close, so code that writes calls Close first to learn of it.
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadToEnd()
    {
        std::string bytes;
        std::array<char, 16384> block{};
        // Zero means the end of the file and stops the loop; -1 enters it, and a read interrupted
        // by a signal is tried again.
        while (const ssize_t count = ::read(descriptor_, block.data(), block.size())) {
            if (count > 0)
                bytes.append(block.data(), static_cast<std::size_t>(count));
            else if (errno != EINTR)
                Fail("read", path_, errno);
        }
        return bytes;
    }

    void Write(std::string_view bytes)
    {
        // Comes before the first byte, so a failure made for a test leaves the file as it was.
        CountWrite(path_);
        // The system may take fewer bytes than offered; the loop goes on with the rest.
        for (std::string_view rest = bytes; !rest.empty();) {
            const ssize_t count = ::write(descriptor_, rest.data(), rest.size());
            if (count >= 0)
                rest.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                Fail("write", path_, errno);
        }
        // TellChange checks for an observer as well, but only after the bytes were copied for it.
        if (changeObserver)
            TellChange({.kind = Change::Kind::Write, .path = path_, .bytes = std::string(bytes)});
    }

    /// A file's failed sync is a failed write: some file systems report a full disk only here.
    void Sync() { SyncAs("write", Change::Kind::Sync); }
    /// For a folder: puts the names of its files on disk.
    void SyncNames() { SyncAs("sync", Change::Kind::SyncFolder); }

    /// Some file systems report a failed write only here.
    void Close()
    {
        // The descriptor is given up before the result is known, so the destructor does not close
        // it again when Fail throws.
        if (::close(std::exchange(descriptor_, -1)) != 0)
            Fail("write", path_, errno);
    }

    /// False when somebody else holds the lock. It lasts until the file is closed or the process ends.
    bool TryLock()
    {
        if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK)
            Fail("lock", path_, errno);
        return false;
    }

private:
    void SyncAs(std::string_view action, Change::Kind kind)
    {
        if (::fsync(descriptor_) != 0)
            Fail(action, path_, errno);
        TellChange({.kind = kind, .path = path_});
    }

    std::string path_;
    int descriptor_;
};

std::string dataFolder;
// Stays open as long as the folder is in use: it holds the lock, and SyncDataFolder syncs through
// it.
std::optional<OpenFile> lockedFolder;
int writesUntilFailure = 0;
std::string failingPathPart;

// HeldFiles compares this with a path's extension, so it must start with its only dot.
constexpr std::string_view HELD_ENDING = ".held";
/// What the open batch adds to the names of the files that it holds back; empty while there is none.
std::string batchEnding;

// Batch 3 gives ".3.held", so "a.txt" is held as "a.txt.3.held".
std::string BatchEnding(int number)
{
    return "." + std::to_string(number) + std::string(HELD_ENDING);
}

bool IsFile(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

/// Where the latest content of a file is.
std::string Latest(const std::string& path)
{
    return !batchEnding.empty() && IsFile(path + batchEnding) ? path + batchEnding : path;
}

/// A missing file is no error.
void Unlink(const std::string& path)
{
    if (::unlink(path.c_str()) == 0) {
        namesChanged = true;
        TellChange({.kind = Change::Kind::Delete, .path = path});
    } else if (errno != ENOENT) {
        Fail("delete", path, errno);
    }
}

// Collects the paths before anything is renamed, since changing a folder during its listing may
// repeat or skip entries.
std::vector<std::string> HeldFiles()
{
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder, error))
        if (entry.path().extension() == HELD_ENDING)
            paths.push_back(entry.path());
    if (error)
        Fail("list", dataFolder, error.value());
    return paths;
}

} // namespace

void OpenDataFolder(const std::string& path)
{
    // Must come first: opening the same folder again would otherwise meet this process's own lock.
    CloseDataFolder();
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        Fail("create the data folder", path, error.value());
    if (::access(path.c_str(), W_OK | X_OK) != 0)
        Fail("write to the data folder", path, errno);

    lockedFolder.emplace(path, O_RDONLY | O_DIRECTORY);
    if (!lockedFolder->TryLock()) {
        lockedFolder.reset();
        throw Error("the data folder " + path + " is locked: the game is already running");
    }
    // An absolute path stays right when the working directory changes later.
    dataFolder = std::filesystem::canonical(path).string();
}

void CloseDataFolder()
{
    lockedFolder.reset();
    dataFolder.clear();
}

const std::string& DataFolder()
{
    return dataFolder;
}

std::string PathOf(std::string_view name)
{
    if (dataFolder.empty())
        throw Error("no data folder is open for " + std::string(name));
    return dataFolder + "/" + std::string(name);
}

bool Exists(const std::string& path)
{
    return IsFile(Latest(path));
}

std::int64_t Length(const std::string& path)
{
    struct stat status {};
    // The error names the path that was asked for, even when the held version was looked up.
    if (::stat(Latest(path).c_str(), &status) != 0)
        Fail("find", path, errno);
    return status.st_size;
}

std::int64_t DataFolderLength()
{
    std::int64_t total = 0;
    std::error_code error;
    // Counts held files and drafts too, but does not descend into subfolders; an entry whose size
    // cannot be read is left out.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder(), error)) {
        const auto length = entry.file_size(error);
        if (!error)
            total += static_cast<std::int64_t>(length);
    }
    return total;
}

std::string ReadAll(const std::string& path)
{
    return OpenFile(Latest(path), O_RDONLY).ReadToEnd();
}

std::vector<std::string> ReadLines(const std::string& path)
{
    return base::SplitLines(ReadAll(path));
}

// Readers find either the whole old content or the whole new one. The sync must precede the
// rename, or a power cut could leave the new name on unfinished content. The rename itself is sure
// to be on disk only after SyncDataFolder.
void WriteAll(const std::string& path, std::string_view bytes)
{
    const std::string draftPath = path + ".new";
    try {
        OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
        draft.Write(bytes);
        draft.Sync();
        draft.Close();
        // With batch 3 open, "a.new" becomes "a.3.held" and "a" keeps its old content; without a
        // batch it replaces "a".
        Move(draftPath, path + batchEnding);
    } catch (const Error&) {
        ::unlink(draftPath.c_str());
        // The draft's removal ignores its own failure, so the caller gets the first error.
        throw;
    }
}

void Append(const std::string& path, std::string_view bytes)
{
    // Checked before opening, because O_CREAT makes the file exist.
    namesChanged = namesChanged || !IsFile(path);
    OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    file.Write(bytes);
    file.Close();
}

void Delete(const std::string& path)
{
    // Both paths are worked out before the first deletion. Without a held version they are the
    // same, and the second Unlink finds nothing, which is no error.
    for (const std::string& version : {Latest(path), path})
        Unlink(version);
}

void Move(const std::string& from, const std::string& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        Fail("rename", from + " to " + to, errno);
    namesChanged = true;
    TellChange({.kind = Change::Kind::Rename, .path = from, .to = to});
}

void SyncDataFolder()
{
    if (!namesChanged || !lockedFolder)
        return;
    lockedFolder->SyncNames();
    // Cleared only after the sync succeeded, so that a failed one is tried again at the next call.
    namesChanged = false;
}

// Files held by a batch that is still open pass into the new one: going from 3 to 4, "a.3.held"
// becomes "a.4.held".
void BeginBatch(int number)
{
    const std::string carried = std::exchange(batchEnding, BatchEnding(number));
    if (carried.empty() || carried == batchEnding)
        return;
    // The ending's leading dot keeps numbers apart: "a.13.held" does not end with ".3.held".
    for (const std::string& held : HeldFiles())
        if (held.ends_with(carried))
            Move(held, held.substr(0, held.size() - carried.size()) + batchEnding);
}

// Drops the held version, so that reads find the file's real content again.
void Discard(const std::string& path)
{
    if (batchEnding.empty())
        return;
    Unlink(path + batchEnding);
}

// Finishing batch 4 turns "a.4.held" into "a" and deletes "b.3.held". It goes by the names on disk
// and needs no open batch; after an interruption, a call with the same number moves the files that
// remain.
void FinishBatch(int number)
{
    batchEnding.clear();
    const std::string ending = BatchEnding(number);
    for (const std::string& held : HeldFiles()) {
        if (held.ends_with(ending))
            Move(held, held.substr(0, held.size() - ending.size()));
        else
            Delete(held);
    }
}

void FailNthWrite(int n, std::string pathPart)
{
    failingPathPart = std::move(pathPart);
    writesUntilFailure = n;
}

void CountWrite(const std::string& path)
{
    // The order of the conditions matters: only writes to matching paths count down. With n = 2
    // the first passes, the second fails as a full disk, and at 0 the counter is off again.
    if (writesUntilFailure > 0 && base::Contains(path, failingPathPart) && --writesUntilFailure == 0)
        Fail("write", path, ENOSPC);
}

void ObserveChanges(std::function<void(const Change&)> observer)
{
    changeObserver = std::move(observer);
}

void TellChange(const Change& change)
{
    if (changeObserver)
        changeObserver(change);
}

} // namespace files
