// Scene files and sounds are checked when they load. These are the pictures that the code asks for as it goes.
#include "driver/device.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "notify/maintenance/modules.h"
#include "notify/notification_types.h"
#include "pages/cell/cell_sheet.h"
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
std::vector<std::string> SpriteNamesIn(const fs::path& source)
{
    static const std::regex NAME(R"re(GetSprite\((?:[^")]*"(\w+)" : )?"(\w+)"\)|"((?:icons|art)/\w+)")re");
    std::vector<std::string> names;
    std::ifstream file(source);
    for (std::string line; std::getline(file, line);) {
        if (line.find('"') == std::string::npos)
            continue;
        for (std::sregex_iterator match(line.begin(), line.end(), NAME), end; match != end; ++match)
            std::copy_if(match->begin() + 1, match->end(), std::back_inserter(names),
                         [](auto& n) { return n.matched; });
    }
    return names;
}

} // namespace

TEST(Assets, EverySpriteThatTheSourceNamesExists)
{
    int checked = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SourceFolder())) {
        if (!entry.is_regular_file())
            continue;
        for (const std::string& name : SpriteNamesIn(entry.path())) {
            EXPECT_TRUE(Picture::Find(name)) << name << " in " << entry.path();
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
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
