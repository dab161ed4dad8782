/*
 * Pays out premium points and makes a reward lasting. Callers change the balance first and then
 * call SecureReward, which sends the report, deals with the leftover press and saves.
 */
#include "persistence/rewards/reward_grant.h"

#include "base/numeric.h"
#include "game/input/board_press.h"
#include "grid/economy/money.h"
#include "grid/progress/level.h"
#include "persistence/save/save_writer.h"
#include "ui/messages/notice.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace rewardedScript {

using namespace theGame;

void GrantPoints(int points)
{
    constexpr int NOTICE_SECONDS = 4;
    // Near the limit of its type the balance stops there instead of wrapping around.
    playerCoins = base::SaturatingAdd(playerCoins, points);
    SendPlayerMessage(fmt::format("        \n\t\t+{}P\n        ", points), NOTICE_SECONDS, /*error=*/false);
    Sound(varlist::soundBuy2);
}

void SecureReward(RewardKind kind, std::function<void(const myWebRequest::Reply&)> onReportReply)
{
    // The reply goes to the caller's function, and saving does not depend on its content.
    myWebRequest::SendRequest({.path = fmt::format("reward.php?type={}&l={}", static_cast<int>(kind), playerLvl),
                               .form = {{myWebRequest::InstallationField()}},
                               .RequestSuccess = std::move(onReportReply)});
    // The press that closed the advert or the store is not meant for the board.
    triggerignoreframe = true;
    DeClick();
    // A page that does not allow saving is left for the main page first, so this must stay before
    // SaveAll.
    if (!IsPageAllowsToSave(activePage))
        buttonScript::SetPage(PAGE_MAIN);
    SaveAll();
}

} // namespace rewardedScript
