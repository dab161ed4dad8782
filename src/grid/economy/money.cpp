/*
 * Keeps the player's cash and points and writes their changes into the top panel. Cash stops at
 * the largest value it can hold and is never taken below zero; unless the caller opts out, a
 * change also starts the floating text by setting the shared tick counter triggerPlayerAddCash.
 * Spending points has no such guard, so CheckPremiumPoints has to come before SubtractPlayerCoins.
 */
#include "grid/economy/money.h"

#include "base/numeric.h"
#include "grid/counters.h"
#include "pages/drawers/drawers.h"
#include "persistence/log/error_log.h"
#include "ui/format.h"
#include "ui/lang/tables.h"
#include "ui/messages/notice.h"
#include "ui/objects/screen_objects.h"
#include "ui/objects/top_panel_frame_objects.h"

#include <fmt/core.h>

#include <algorithm>

namespace theGame {
namespace {

constexpr int FLOATING_CASH_TICKS = 35;
constexpr int RED_CASH_TICKS = 65;
constexpr int NO_POINTS_MESSAGE_SECONDS = 2;
constexpr int MOST_POINTS_SHOWN = 999;

void ShowPlayerCash()
{
    varlist::textCash.SetText(FormatPrice(playerCash, true));
}

void FloatCashText(std::string text)
{
    varlist::mainTextAddCash.Show();
    // While the height is still unknown, the text stays where it is instead of moving to 0.
    if (triggerPlayerAddCashY != 0)
        varlist::mainTextAddCash.SetY(triggerPlayerAddCashY);
    varlist::mainTextAddCash.SetText(std::move(text));
    triggerPlayerAddCash = FLOATING_CASH_TICKS;
}

} // namespace

void AddPlayerCash(std::uint64_t cash, bool ignore, bool startup)
{
    playerCash = base::SaturatingAdd(playerCash, cash);
    ShowPlayerCash();
    if (!startup)
        totalEarnings = base::SaturatingAdd(totalEarnings, cash);
    if (cash != 0 && !ignore)
        FloatCashText(FormatPrice(cash, true));
}

void SubtractPlayerCash(std::uint64_t cash, bool ignore)
{
    // The balance is unsigned, so taking 50 from 30 would wrap round to a huge sum. The caller
    // learns of the refusal only from the log.
    if (playerCash < cash) {
        ToLog(fmt::format("[error] at 0xF7:AA:{}:{}", cash, playerCash));
        return;
    }
    playerCash -= cash;
    ShowPlayerCash();
    if (cash != 0 && !ignore) {
        FloatCashText("<color=red>-" + FormatPrice(cash, true) + "</color>");
        lastupdatedplayerCash = 0;
    }
}

void HighlightCash()
{
    varlist::textCash.SetColor(colors::RED);
    trigger_highlighcash = RED_CASH_TICKS;
}

bool CheckPremiumPoints(int count)
{
    if (playerCoins >= count)
        return true;
    SendPlayerMessage(varlist::G_LANG[varlist::G_LANG_NOT_ENOUGH_POINTS], NO_POINTS_MESSAGE_SECONDS, true);
    if (buttonScript::moveManagerState != 1)
        buttonScript::ExpandManager();
    return false;
}

void SubtractPlayerCoins(int coins)
{
    playerCoins -= coins;
    spentCoins += coins;
    // Points just spent leave none unseen: with 12 points, 5 of them new, spending 3 leaves 9, all
    // marked as seen.
    lastupdateCoins = playerCoins;
    ShowPlayerCoins();
}

// Only the text is clamped, not playerCoins: 1200 shows as 999 and 7 as 7P.
void ShowPlayerCoins()
{
    // There is room for the "P" only beside a single digit.
    varlist::textCoins.SetText(std::to_string(std::clamp(playerCoins, 0, MOST_POINTS_SHOWN)) +
                               (playerCoins <= 9 ? "P" : ""));
}

} // namespace theGame
