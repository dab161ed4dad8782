// The way to the atlas.
#pragma once

#include "atlas/atlas_objects.h"
#include "atlas/atlas_page.h"
#include "driver/device.h"
#include "support/boards.h"
#include "ui/navigation/pages.h"

namespace test {

inline constexpr const char* ATLAS_BUTTON = "pageHelp/Panel/NodeHelp/Node/Content_buttons/button_8";

/// The path of an object of the atlas page.
inline std::string Atlas(const std::string& path)
{
    return "pageWorldMap/Panel/" + path;
}

/// Stops at the frame in which the page opens.
inline void EnterAtlas(Player& player)
{
    player.Wait(6);
    StartEmptyGrid(1);
    buttonScript::SetPage(theGame::PAGE_HELP);
    player.Wait(1);
    player.Tap(ATLAS_BUTTON);
}

inline void OpenAtlas(Player& player)
{
    EnterAtlas(player);
    player.WaitUntil([] { return static_cast<bool>(mapScript::gOCountry[0]); }, 7);
}

} // namespace test
