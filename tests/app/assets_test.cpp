// Scene files are checked when they load. These are the pictures and sounds that the code asks for as it goes.
#include "driver/device.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "notify/maintenance/modules.h"
#include "notify/notification_types.h"
#include "pages/cell/cell_sheet.h"
#include "platform/audio.h"
#include "platform/debug_log.h"
#include "platform/resources.h"
#include "support/boards.h"
#include "ui/sprites.h"

#include <filesystem>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;
using namespace theGame;

namespace {

/// In a build folder the assets are a link into the source tree.
fs::path SourceFolder()
{
    return fs::canonical(resources::Path("")).parent_path() / "src";
}

/// The texts that are handed straight to GetSprite, and every path into the icon and art folders.
const std::regex SPRITE_NAME(R"re(GetSprite\((?:[^")]*"(\w+)" : )?"(\w+)"\)|"((?:icons|art)/\w+)")re");
/// The clips that the code binds by name.
const std::regex SOUND_NAME(R"re(Source::Load\("(\w+)"\))re");

/// Every text that a group of `pattern` catches in the file.
std::vector<std::string> NamesIn(const fs::path& source, const std::regex& pattern)
{
    std::vector<std::string> names;
    std::ifstream file(source);
    for (std::string line; std::getline(file, line);) {
        if (line.find('"') == std::string::npos)
            continue;
        for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match)
            std::copy_if(match->begin() + 1, match->end(), std::back_inserter(names),
                         [](auto& n) { return n.matched; });
    }
    return names;
}

/// Every name that the source gives in the way `pattern` catches.
std::vector<std::pair<std::string, fs::path>> NamesInTheSource(const std::regex& pattern)
{
    std::vector<std::pair<std::string, fs::path>> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SourceFolder())) {
        if (entry.is_regular_file()) {
            for (std::string& name : NamesIn(entry.path(), pattern))
                found.emplace_back(std::move(name), entry.path());
        }
    }
    return found;
}

} // namespace

TEST(Assets, EverySpriteThatTheSourceNamesExists)
{
    const auto names = NamesInTheSource(SPRITE_NAME);
    for (const auto& [name, source] : names)
        EXPECT_TRUE(Picture::Find(name)) << name << " in " << source;
    EXPECT_GT(names.size(), 20u);
}

TEST(Assets, EverySoundThatTheSourceNamesPlays)
{
    const auto names = NamesInTheSource(SOUND_NAME);
    for (const auto& [name, source] : names) {
        const audio::Source sound = audio::Source::Load(name);
        sound.Play();
        EXPECT_TRUE(sound.IsPlaying()) << name << " in " << source;
        sound.Stop();
    }
    EXPECT_EQ(names.size(), 25u);
}

TEST(Assets, EveryBuildingTileNotificationAndModuleHasItsPicture)
{
    test::Play([](test::Player&) {
        for (int type = 1; type < CELL_TYPE_MAX; ++type) {
            EXPECT_TRUE(GetCellTypeSprite(type)) << type;
            const int topLevel = type == CELL_TYPE_MANUAL ? 2 : CELL_TYPE_SUPPLY_MAXLVL;
            for (int level = 1; level <= topLevel; ++level)
                EXPECT_TRUE(GetCellTypeSpriteByLevel(0, 0, level, type)) << type << " at level " << level;
        }
        for (int type = 0; type < notifyScript::MAX_ELEMENTS; ++type) {
            const std::string_view icon = notifyScript::Notify(notifyScript::NotifyType(type)).iconName;
            EXPECT_TRUE(icon.empty() || varlist::GetSprite(icon)) << icon;
        }
        test::BuildFullBoard();
        for (const Place place : ALL_PLACES) {
            const pages::CellSheet sheet = pages::DescribeCell(place).value_or(pages::CellSheet());
            for (const auto& tile : sheet.tiles)
                EXPECT_TRUE(varlist::GetSprite(tile.sprite)) << tile.sprite;
        }
        for (const auto& module : maintenanceScript::MODULES)
            EXPECT_TRUE(varlist::GetSprite3(module.sprite)) << module.sprite;
    });
}

TEST(Assets, EverySpriteFileCanBeRead)
{
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(resources::Path("sprites"))) {
        if (entry.path().extension() == ".svg")
            Picture::FromFile(entry.path()).Size();
    }
    EXPECT_EQ(debuglog::ErrorCount(), 0);
}
