/*
 * Takes a game past its tutorial and its opening curtain, then builds on the board through the
 * button and cell-click functions. PlaySandbox wraps a test body: EnterSandbox goes first, and
 * after the body the error log must still be empty.
 */
#include "game/sandbox.h"

#include "game/input/camera.h"
#include "grid/progress/level.h"
#include "notify/tutorial/tutorial.h"
#include "notify/tutorial/tutorial_arrow.h"
#include "pages/palette/palette.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "platform/files.h"
#include "ui/messages/notice.h"

using namespace theGame;

namespace sandbox {

void WaitForCurtain(Player& player)
{
    player.WaitUntil([] { return GlobalTimer_firstframe && background_fade == 0 && startup_camera_zoomout; }, 6);
    player.Wait(0.3);
}

void EnterSandbox(Player& player, int level)
{
    tutorial_status = tutorial_completed;
    // Stored as well as set, so that the saved status agrees with the running game.
    PrefsCache::SetInt(GetSavePath(svp_tutorial_status), tutorial_status);
    playerLvl = level;
    UpdateGlobalVariables();
    BuildAddPage();
    WaitForCurtain(player);
    DiscardNotice();
    varlist::tutorialArrow.Hide();
}

void PlaySandbox(const std::function<void(Player&)>& body)
{
    test::Play([&](Player& player) {
        EnterSandbox(player);
        body(player);
        EXPECT_EQ(ErrorLog(), "");
    });
}

void Buy(int type, Place place, int level)
{
    buttonScript::SelectBuyCell(type, false);
    buycelltype_lvl = level;
    OnClickCell(place.x, place.y);
    // The price is asked for once the cell has been clicked, and is added to the cash, so the
    // purchase can be paid whatever the test set before.
    playerCash += GetPurchasePrice();
    buttonScript::FinishBuyCell();
    ASSERT_EQ(Cell(place).c_type, type);
}

void BuyWire(const std::vector<Place>& route)
{
    buttonScript::SelectBuyCell(CELL_TYPE_WIRE, false);
    for (const auto [x, y] : route)
        OnClickCell(x, y);
    buttonScript::FinishBuyCell();
    // A failed ASSERT leaves just this helper; the test that called it goes on.
    ASSERT_FALSE(buttonScript::FinishBuyCell_denied);
}

void BuyWiredPlant()
{
    Buy(CELL_TYPE_COAL1, {23, 27}, 2);
    BuyWire({{23, 27}, {24, 27}, {25, 27}, {26, 27}, {27, 27}});
}

void ChooseInPalette(Player& player, const std::string& control)
{
    player.Do("wait 0.5\ntap pageAdd_openbutton\nwait 0.5\ntap pageAdd/Panel/" + control + "\nwait 0.5");
}

void ChooseEntry(Player& player, int entry)
{
    // Entry 0 sits directly in the panel, while entry 3 becomes pageAdd/Panel/Panel/Node/add3.
    ChooseInPalette(player, entry == 0 ? "add0" : "Panel/Node/add" + std::to_string(entry));
}

std::string ErrorLog()
{
    // With no log file there are no errors, so callers can compare with an empty string.
    return files::Exists(LOG_PATH_FILE) ? files::ReadAll(LOG_PATH_FILE) : "";
}

} // namespace sandbox
