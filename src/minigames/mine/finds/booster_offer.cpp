/*
 * Runs the booster offer through a timer and a slide. IngameOfferSecond starts it,
 * CountDownIngameOffer lets it expire, and SlideIngameOffer moves the button in or out, depending
 * on whether the offer still has steps left. Buying, dismissing and expiry all end in
 * CloseIngameOffer.
 */
#include "minigames/mine/finds/booster_offer.h"

#include "grid/economy/money.h"
#include "minigames/mine/mine_grid.h"
#include "minigames/mine/mine_objects.h"
#include "minigames/mine/mine_rewards.h"
#include "ui/effects/slide.h"
#include "ui/sound.h"

#include <algorithm>

using namespace theGame;
using namespace varlist;

namespace mineScript {
namespace {

constexpr int OFFER_POINTS = 1;
/// Seconds between offers.
constexpr int INGAME_OFFER_TIME = 148;
/// Steps for which one stays.
constexpr int INGAME_OFFER_TIME_ACTIVE_MAX = 500;

constexpr float HIDDEN_X = -12.5f;
constexpr float SHOWN_X = -2.5f;
constexpr float SLIDE_SPEED = 0.25f;

constexpr int PULSE_PERIOD = 25;
constexpr int PULSE_STEPS = 3;
constexpr float PULSE_WIDTH = 1.2f;

int ingame_offer_timer = 0;
/// Steps that the shown offer has left; 0 when none is shown.
int ingame_offer_timer_active = 0;
bool sliding = false;
bool inGameOfferClosed = false;

bool IsOfferShown()
{
    return ingame_offer_timer_active > 0;
}

bool IsAnyRedChestInMap()
{
    return std::ranges::find(storage.cell, CELL_TYPE_BOOSTER) != storage.cell.end();
}

void CloseIngameOffer()
{
    // With no steps left, the slide's target becomes HIDDEN_X; the image vanishes at once while
    // the button glides out.
    ingame_offer_timer_active = 0;
    sliding = true;
    pageMine_cells_button_offer_image.SetScale(0);
    pageMine_cells_button_offer_close.Hide();
    Sound(soundSelect2);
}

} // namespace

void IngameOfferSecond()
{
    // The increment stands last, so the wait does not advance while an offer is shown or after the
    // player has dismissed one.
    if (IsOfferShown() || inGameOfferClosed || ++ingame_offer_timer < INGAME_OFFER_TIME)
        return;
    // Reset before the next test, so a turn blocked by a red chest or an active booster is lost
    // and the full wait starts again.
    ingame_offer_timer = 0;
    if (IsAnyRedChestInMap() || booster_active > 0)
        return;
    ingame_offer_timer_active = INGAME_OFFER_TIME_ACTIVE_MAX;
    sliding = true;
    pageMine_cells_button_offer.SetInteractable(true);
    Sound(soundSelect1);
}

void CountDownIngameOffer()
{
    if (!IsOfferShown())
        return;
    const int stepsLeft = --ingame_offer_timer_active;
    pageMine_cells_button_offer_bar.SetValue(static_cast<float>(stepsLeft) / INGAME_OFFER_TIME_ACTIVE_MAX);
    // Widens the image for 3 of every 25 steps, for instance at 477, 476 and 475 steps left.
    pageMine_cells_button_offer_image.SetScale({stepsLeft % PULSE_PERIOD < PULSE_STEPS ? PULSE_WIDTH : 1, 1});
    if (stepsLeft == 0)
        CloseIngameOffer();
}

void SlideIngameOffer()
{
    if (!sliding)
        return;
    sliding = !ui::SlideX(pageMine_cells_button_offer, IsOfferShown() ? SHOWN_X : HIDDEN_X, SLIDE_SPEED);
    // The close button appears only while the offer rests in its shown place.
    pageMine_cells_button_offer_close.SetActive(!sliding && IsOfferShown());
}

void ClickIngameOfferButton()
{
    if (!CheckPremiumPoints(OFFER_POINTS))
        return;
    // Refuses taps while the button moves, so an offer that is already closing cannot be bought.
    if (sliding) {
        Sound(soundError);
        return;
    }
    SubtractPlayerCoins(OFFER_POINTS);
    GiveBooster();
    CloseIngameOffer();
    // Stays disabled until IngameOfferSecond makes the next offer.
    pageMine_cells_button_offer.SetInteractable(false);
}

void CloseIngameOfferByUser()
{
    inGameOfferClosed = true;
    CloseIngameOffer();
}

} // namespace mineScript
