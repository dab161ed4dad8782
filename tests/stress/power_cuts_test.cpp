// A power cut at each point of two saves. Unlike a kill, it keeps only what reached the disk: the content that a file
// had when it was last synced, and the names that the folder had when it was last synced. The preference store syncs
// its own files, so each of its commits is on disk once it returns.
#include "driver/device.h"
#include "driver/shared.h"
#include "persistence/save/save_writer.h"
#include "platform/files.h"
#include "stress/numbered_saves.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

using namespace stress;
using Kind = files::Change::Kind;
using Folder = std::map<std::string, std::string>;

/// SQLite's files, which it writes and syncs without the file layer. It rebuilds the index of its log itself.
constexpr std::array PREFERENCE_FILES{"prefs.db", "prefs.db-wal"};
constexpr int SAVES = 2;

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

bool IsPreferenceFile(const std::string& name)
{
    return name.starts_with(PREFERENCE_FILES[0]);
}

/// The data folder as the disk under it holds it.
class Disk {
public:
    /// Takes what is in the folder now as all on disk.
    explicit Disk(std::filesystem::path folder) : folder_(std::move(folder))
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            const std::string name = entry.path().filename();
            if (!IsPreferenceFile(name)) {
                const std::string content = ReadFile(entry.path());
                names_[name] = files_.size();
                files_.push_back({content, content});
            }
        }
        syncedNames_ = names_;
        TakePreferences();
    }

    void Apply(const files::Change& change)
    {
        switch (change.kind) {
        case Kind::Truncate:
            Open(change.path).now.clear();
            break;
        case Kind::Write:
            Open(change.path).now += change.bytes;
            break;
        case Kind::Sync:
            Open(change.path).synced = Open(change.path).now;
            break;
        case Kind::Rename:
            names_[NameOf(change.to)] = names_.at(NameOf(change.path));
            names_.erase(NameOf(change.path));
            break;
        case Kind::Delete:
            names_.erase(NameOf(change.path));
            break;
        case Kind::SyncFolder:
            syncedNames_ = names_;
            break;
        case Kind::Commit:
            TakePreferences();
            break;
        }
    }

    /// What a power cut now could leave, at one extreme or the other: with every change since the last syncs kept,
    /// as after a kill, or with none.
    Folder Cut(bool keepUnsynced) const
    {
        Folder folder = preferences_;
        for (const auto& [name, file] : keepUnsynced ? names_ : syncedNames_)
            folder[name] = keepUnsynced ? files_[file].now : files_[file].synced;
        return folder;
    }

private:
    struct File {
        std::string now;
        std::string synced;
    };

    std::string NameOf(const std::string& path) const
    {
        const std::filesystem::path full(path);
        EXPECT_EQ(full.parent_path(), folder_) << "a change outside the data folder";
        return full.filename();
    }

    /// The file of that name, new and empty when there is none.
    File& Open(const std::string& path)
    {
        const auto [entry, added] = names_.try_emplace(NameOf(path), files_.size());
        if (added)
            files_.emplace_back();
        return files_[entry->second];
    }

    void TakePreferences()
    {
        preferences_.clear();
        for (const char* name : PREFERENCE_FILES)
            if (std::filesystem::exists(folder_ / name))
                preferences_[name] = ReadFile(folder_ / name);
    }

    std::filesystem::path folder_;
    /// Every file that ever had a name; a rename moves the name, not the file.
    std::vector<File> files_;
    std::map<std::string, std::size_t> names_;
    std::map<std::string, std::size_t> syncedNames_;
    Folder preferences_;
};

std::string Describe(const files::Change& change)
{
    constexpr std::array KINDS{"truncate", "write", "sync", "rename", "delete", "sync the folder", "commit"};
    const auto name = [](const std::string& path) { return std::filesystem::path(path).filename().string(); };
    std::string text = fmt::format("{} {}", KINDS.at(static_cast<std::size_t>(change.kind)), name(change.path));
    if (change.kind == Kind::Rename)
        text += " to " + name(change.to);
    if (change.kind == Kind::Write)
        text += fmt::format(" ({} bytes)", change.bytes.size());
    return text;
}

constexpr int MOST_CUTS = 1000;

/// The folders to start the game on, each one different from the others, numbered from 0 in the folder of cuts.
struct Cuts {
    int points = 0;
    int folders = 0;
    int folderSyncs = 0;
    /// For each folder: the save whose preferences it holds, and how many changes it took from the start.
    std::array<int, MOST_CUTS> save{};
    std::array<int, MOST_CUTS> changes{};
    std::array<bool, MOST_CUTS> keptUnsynced{};
};

class Recorder {
public:
    Recorder(const std::filesystem::path& dataFolder, const std::filesystem::path& cutsFolder, Cuts& cuts)
        : disk_(dataFolder), cutsFolder_(cutsFolder), cuts_(cuts)
    {
        Cut();
    }

    void Apply(const files::Change& change)
    {
        disk_.Apply(change);
        descriptions_ << Describe(change) << '\n';
        ++changes_;
        save_ += change.kind == Kind::Commit ? 1 : 0;
        cuts_.folderSyncs += change.kind == Kind::SyncFolder ? 1 : 0;
        Cut();
    }

private:
    void Cut()
    {
        ++cuts_.points;
        for (const bool keepUnsynced : {false, true}) {
            Folder folder = disk_.Cut(keepUnsynced);
            if (!tried_.insert(folder).second)
                continue;
            const int index = cuts_.folders++;
            ASSERT_LT(index, MOST_CUTS);
            cuts_.save[index] = save_;
            cuts_.changes[index] = changes_;
            cuts_.keptUnsynced[index] = keepUnsynced;
            const std::filesystem::path path = cutsFolder_ / std::to_string(index);
            std::filesystem::create_directory(path);
            for (const auto& [name, content] : folder)
                std::ofstream(path / name, std::ios::binary) << content;
        }
    }

    Disk disk_;
    std::filesystem::path cutsFolder_;
    Cuts& cuts_;
    std::set<Folder> tried_;
    std::ofstream descriptions_{cutsFolder_ / "changes.txt"};
    int changes_ = 0;
    int save_ = 0;
};

/// Saves 1 and 2 of a numbered game, in which every file of the slot has something to be written, recorded from a
/// folder that is all on disk after save 0.
void RecordTwoSaves(test::Device& device, const std::filesystem::path& cutsFolder, Cuts& cuts)
{
    device.Run([&](test::Player& player) {
        BeginNumberedGame();
        theGame::SaveAll();
        Recorder recorder(files::DataFolder(), cutsFolder, cuts);
        files::ObserveChanges([&](const files::Change& change) { recorder.Apply(change); });
        for (int save = 1; save <= SAVES; ++save) {
            PlayOnTo(save);
            theGame::SaveAll();
        }
        files::ObserveChanges({});
        player.Kill();
    });
}

void ExpectWholeSave(int save)
{
    EXPECT_EQ(LoadedNumber(), save) << "the preferences on disk are of save " << save;
    EXPECT_EQ(QuestNumber(), save) << "notifications";
    EXPECT_EQ(StoreNumber(), save) << "stored buildings";
    EXPECT_EQ(MineNumber(), save) << "mine";
    EXPECT_EQ(SnapshotNumber(), save) << "storage snapshot";
}

TEST(PowerCuts, TheNextStartLoadsTheSaveWhosePreferencesReachedTheDisk)
{
    test::Device recording;
    const test::TemporaryFolder cutsFolder;
    const test::Shared<Cuts> cuts;
    RecordTwoSaves(recording, cutsFolder.Path(), *cuts);
    ASSERT_FALSE(HasFailure());
    const std::vector<std::string> changes =
        files::ReadLines((std::filesystem::path(cutsFolder.Path()) / "changes.txt").string());
    ASSERT_EQ(cuts->save[cuts->folders - 1], SAVES) << "each save commits its preferences once";

    for (int index = 0; index < cuts->folders && !HasFailure(); ++index) {
        const int taken = cuts->changes[index];
        SCOPED_TRACE(fmt::format("a cut after {} of {} changes{}, with {} of the unsynced ones", taken, changes.size(),
                                 taken > 0 ? " (the last: " + changes.at(taken - 1) + ")" : "",
                                 cuts->keptUnsynced[index] ? "all" : "none"));
        test::Device device;
        const std::string dataFolder = device.options.dataFolder;
        device.options = recording.options;
        device.options.dataFolder = dataFolder;
        std::filesystem::copy(std::filesystem::path(cutsFolder.Path()) / std::to_string(index), dataFolder);
        device.Run([save = cuts->save[index]](test::Player& player) {
            ExpectWholeSave(save);
            player.Kill();
        });
    }
    fmt::print("{} saves made {} changes, {} points to cut; {} different folders tried\n", SAVES, changes.size(),
               cuts->points, cuts->folders);
    // Counted last, so that a save without its folder sync shows first what a power cut makes of it.
    EXPECT_EQ(cuts->folderSyncs, SAVES) << "each save syncs the folder once";
}

} // namespace
