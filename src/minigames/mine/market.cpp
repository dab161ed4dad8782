/*
 * Draws the market view and handles its taps. A sale checks the chests, goes through Sell for the
 * counters and cash, then empties or rests the offer and ends in UpdateMarketPlace, which redraws
 * the slots from marketSlots. The super offer is separate from those slots: offer_swap holds its
 * kind, and SuperOfferSecond and SuperOfferSlideStep share offer_swap_timer and
 * offer_swap_animation to count it down and change the kind. ShowMarket swaps this view with the
 * shaft.
 */
#include "minigames/mine/market.h"

#include "base/numeric.h"
#include "grid/economy/money.h"
#include "grid/timer/second_timer.h"
#include "minigames/mine/container.h"
#include "minigames/mine/mine_objects.h"
#include "minigames/mine/mine_stats.h"
#include "minigames/mine/mine_texts.h"
#include "notify/notifications.h"
#include "pages/phrases.h"
#include "ui/lang/tables.h"
#include "ui/navigation/pages.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <utility>

using namespace notifyScript;
using namespace theGame;
using namespace varlist;

namespace mineScript {
namespace {

constexpr int MARKET_SWAP_POINTS = 1;
constexpr int MARKET_OFFER_POINTS = 1;
constexpr int TEXT_NEW_OFFERS = 45;

/// How long the super offer keeps a kind, and rests after a sale.
constexpr int OFFER_SECONDS = 10;
/// The value of its timer while the kind changes.
constexpr int OFFER_CHANGING = OFFER_SECONDS + 1;
/// Steps that it takes to slide out, and again to slide in.
constexpr int OFFER_SLIDE_STEPS = 10;
constexpr int RED_COUNT_SECONDS = 2;

/// The super offer buys green chests, not yellow ones.
bool offer_swap = false;
int offer_swap_timer = OFFER_SECONDS;
int offer_swap_animation = 0;
int button_offer_cooldown = 0;
/// Seconds until a chest count that was too low stops being red.
int again_update_chest_info = 0;

Deal SuperOffer()
{
    return {offer_swap ? ChestKind::Green : ChestKind::Yellow, MARKET_MAX_COUNT, MARKET_MAX_PROCENT};
}

/// Whether the player can meet the deal; if not, points at the container that is short.
bool CheckChests(const Deal& deal)
{
    if (CanMeet(deal))
        return true;
    Sound(soundError);
    UpdateChestsInfoText(deal.kind);
    again_update_chest_info = RED_COUNT_SECONDS;
    return false;
}

// Takes the chests without checking the count, so callers go through CheckChests first. The
// percent sum and the sale count grow together, so that one divided by the other is the average
// percent.
void Sell(const Deal& deal)
{
    const std::uint64_t price = GetPrice(deal);
    StoredChests(deal.kind) -= deal.chests;
    pagemine_marketprocents = base::SaturatingAdd(pagemine_marketprocents, deal.percent);
    ++pagemine_marketprocentscount;
    pagemine_earnedcash = base::SaturatingAdd(pagemine_earnedcash, price);
    AddPlayerCash(price, false, false);
    Sound(soundCollect);
    UpdateChestsInfoText();
}

/// The parts that the rows of the four offers and the super offer have in common.
struct DealRow {
    scene::Object image;
    scene::Object text;
    scene::Object count;
};

// The large figure is the whole deal, the small one a single chest at the same percent. A row
// without a deal turns grey but keeps its heading, where the callers put the time left.
void ShowDeal(const DealRow& row, const Deal& deal, const std::string& heading)
{
    if (deal.kind == ChestKind::None) {
        row.image.SetColor(colors::GREY);
        row.text.SetText(heading + "\n<size=60> </size>");
        row.count.SetText("");
        return;
    }
    row.image.SetColor(deal.kind == ChestKind::Yellow ? colors::YELLOW : colors::GREEN);
    row.text.SetText(fmt::format("{}\n<b><color=#22F100><size=60>+{}</size></color></b> <size=28>{}</size>", heading,
                                 FormatPrice(GetPrice(deal)), FormatPrice(GetPrice({deal.kind, 1, deal.percent}))));
    row.count.SetText(fmt::format("[x{}]", deal.chests));
}

void ShowSlot(int index)
{
    MarketSlot& slot = marketSlots[index];
    const bool open = slot.deal.kind != ChestKind::None;
    ShowDeal(
        {pageMine_marketplace_c_image[index], pageMine_marketplace_c_text[index], pageMine_marketplace_c_text2[index]},
        slot.deal, pages::Duration(slot.timer));
    // std::exchange reads and clears the flag in one go: the first redraw of a changed offer has
    // its button off, the next one turns it on. For a sold slot the && stops before that, and the
    // flag stays as it was.
    pageMine_marketplace_c[index].SetInteractable(open && !std::exchange(slot.hang, false));

    // A slider shows a value below its range as empty.
    const float premium = static_cast<float>(slot.deal.percent) - 100;
    // One bar shows the share above 100%, the other the share below: 110% gives 10 and -10, 80%
    // gives -20 and 20.
    pageMine_marketplace_c_bar_up[index].SetActive(open);
    pageMine_marketplace_c_bar_up[index].SetValue(premium);
    pageMine_marketplace_c_bar_down[index].SetActive(open);
    pageMine_marketplace_c_bar_down[index].SetValue(-premium);
}

void ShowSuperOffer()
{
    const bool resting = button_offer_cooldown > 0;
    // The old picture has to stay while it slides out; offer_swap is already flipped, so a redraw
    // now would show the new kind too early.
    if (!resting && offer_swap_timer == OFFER_CHANGING)
        return;
    const DealRow row{pageMine_offer_Image, pageMine_offer_Text, pageMine_offer_Text2};
    if (resting) {
        ShowDeal(row, {}, pages::Duration(button_offer_cooldown));
    } else {
        ShowDeal(row, SuperOffer(),
                 fmt::format("(<color={}>{}P</color>) {}", GlobalTimer_evenframe ? "yellow" : "orange",
                             MARKET_OFFER_POINTS, pages::Duration(offer_swap_timer)));
    }
    pageMine_offer.SetInteractable(!resting);
    pageMine_offer_bar.SetActive(!resting);
}

} // namespace

void ClickMarketPlaceCell(int slot)
{
    const Deal deal = marketSlots.at(slot).deal;
    if (deal.kind == ChestKind::None || !CheckChests(deal))
        return;
    Sell(deal);
    IncreaseElementVarByType(deal.kind == ChestKind::Yellow ? NOTIFY_QUEST_014_SELL_YELLOW_CHESTS
                                                            : NOTIFY_QUEST_015_SELL_GREEN_CHESTS,
                             deal.chests);
    HangMarketPlace(marketSlots[slot]);
    UpdateMarketPlace();
}

void ClickOfferButton()
{
    // All checks pass before anything is taken, so a player short of chests keeps the premium
    // point.
    if (offer_swap_timer == OFFER_CHANGING || !CheckPremiumPoints(MARKET_OFFER_POINTS) || !CheckChests(SuperOffer()))
        return;
    SubtractPlayerCoins(MARKET_OFFER_POINTS);
    Sell(SuperOffer());
    button_offer_cooldown = OFFER_SECONDS;
    UpdateMarketPlace();
}

void ClickSwapButton()
{
    if (!CheckPremiumPoints(MARKET_SWAP_POINTS))
        return;
    SubtractPlayerCoins(MARKET_SWAP_POINTS);
    for (MarketSlot& slot : marketSlots) {
        // With 1 second left, the next second passed to TimerMarketPlace draws a new offer. The
        // hang flag turns the old one's button off in the redraw below.
        slot.timer = 1;
        slot.hang = true;
    }
    Sound(soundSelect1);
    UpdateMarketPlace();
}

void UpdateMarketPlace()
{
    for (int slot = 0; slot < PAGE_MINE_MARKETPLACE; ++slot)
        ShowSlot(slot);
    ShowSuperOffer();
    pageMine_button_swap_text.SetText(
        fmt::format("{} (<color=yellow>{}P</color>)", G_LANG[TEXT_NEW_OFFERS], MARKET_SWAP_POINTS));
}

void SuperOfferSecond()
{
    // A sale freezes offer_swap_timer: it counts again only after the rest, from a full 10 seconds
    // and with the same kind. The next statement already takes one second off, so the first redraw
    // shows 9.
    if (button_offer_cooldown > 0 && --button_offer_cooldown == 0)
        offer_swap_timer = OFFER_SECONDS;
    if (button_offer_cooldown == 0 && --offer_swap_timer == 0) {
        offer_swap_timer = OFFER_CHANGING;
        offer_swap_animation = 2 * OFFER_SLIDE_STEPS;
        offer_swap = !offer_swap;
    }
    if (activePage == PAGE_MINE)
        UpdateMarketPlace();
    if (again_update_chest_info > 0 && --again_update_chest_info == 0)
        UpdateChestsInfoText();
}

// Counts offer_swap_animation from 20 to 0. From 20 to 11, x goes from 0 to -0.9 of the page
// width; at 10 it jumps to a full width on the other side, and the last step puts it exactly at 0.
void SuperOfferSlideStep()
{
    if (offer_swap_animation == 0)
        return;
    // The new kind is drawn half-way, while the button is out of view.
    if (offer_swap_animation == OFFER_SLIDE_STEPS && offer_swap_timer == OFFER_CHANGING) {
        // Must come before the redraw, because ShowSuperOffer skips its work while the timer says
        // OFFER_CHANGING.
        offer_swap_timer = OFFER_SECONDS;
        UpdateMarketPlace();
    }
    const bool leaving = offer_swap_animation > OFFER_SLIDE_STEPS;
    const int stepsFromRest = leaving ? offer_swap_animation - 2 * OFFER_SLIDE_STEPS : offer_swap_animation;
    const float x = static_cast<float>(stepsFromRest) / OFFER_SLIDE_STEPS * PAGE_MINE_WIDTH;
    pageMine_offer.SetX(--offer_swap_animation == 0 ? 0 : x);
}

void ShowMarket(bool shown)
{
    pageMine_cellsparent.SetActive(!shown);
    pageMine_marketplaceparent.SetActive(shown);
    // The button pictures the view that it leads to.
    pageMine_button_market.Find("Image").SetActive(!shown);
    pageMine_button_market.Find("ImageBack").SetActive(shown);
    if (shown)
        UpdateMarketPlace();
}

} // namespace mineScript

void buttonScript::ChangeMineMarketButton()
{
    mineScript::CloseStats();
    mineScript::CloseContainerEnhance();
    // Read from the scene and not from a flag, so it also holds after ExchangeWhiteChest has
    // brought back the shaft by itself.
    const bool toMarket = pageMine_cellsparent.Active();
    mineScript::ShowMarket(toMarket);
    Sound(toMarket ? soundSelect1 : soundSelect2);
}
