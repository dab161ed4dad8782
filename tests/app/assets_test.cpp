// Scene files and sounds are checked when they load. These are the pictures that the code asks for as it goes.
#include "driver/device.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "notify/maintenance/modules.h"
#include "notify/notification_types.h"
#include "platform/debug_log.h"
#include "platform/resources.h"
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

/// Every text in quotes on a line that names a sprite, and every path into the icon and art folders.
std::vector<std::string> SpriteNamesIn(const fs::path& source)
{
    static const std::regex QUOTED(R"re("([a-z][a-z0-9_/]*[a-z0-9])")re");
    std::vector<std::string> names;
    std::ifstream file(source);
    for (std::string line; std::getline(file, line);) {
        const bool asksForSprite = line.find("GetSprite(") != std::string::npos;
        if (!asksForSprite && line.find("\"icons/") == std::string::npos && line.find("\"art/") == std::string::npos)
            continue;
        for (std::sregex_iterator match(line.begin(), line.end(), QUOTED), end; match != end; ++match) {
            const std::string name = (*match)[1];
            if (asksForSprite || name.starts_with("icons/") || name.starts_with("art/"))
                names.push_back(name);
        }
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

TEST(Assets, EveryBuildingNotificationAndModuleHasItsPicture)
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
