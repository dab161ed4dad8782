/*
 * Takes a spin of the slot machine from bet to payout. Starting one charges the cash and the spin
 * counter up front; frame time is then cut into fixed steps that turn the reels, and the step in
 * which they come to rest pays the lines. Finishing early runs the same steps in one go, so both
 * ways end in the same payout. Whether the reels are spinning is the state that locks the bet and
 * the buttons.
 */
#include "minigames/slots/slot_machine.h"

#include "base/numeric.h"
#include "base/stepper.h"
#include "game/loop/frame_loop.h"
#include "grid/economy/money.h"
#include "minigames/slots/reels.h"
#include "notify/notifications.h"
#include "pages/drawers/drawers.h"
#include "pages/drawers/rewards.h"
#include "pages/drawers/rewards_objects.h"
#include "pages/store/store_focus.h"
#include "pages/store/store_state.h"
#include "platform/clocks.h"
#include "ui/format.h"
#include "ui/messages/player_text.h"
#include "ui/objects/binder.h"
#include "ui/sound.h"
#include "ui/sprites.h"

using namespace notifyScript;
using namespace theGame;
using namespace varlist;

namespace casinoScript {
namespace {

constexpr float PRICE_FACTOR_STEP = 0.5f;
constexpr int EXTRA_REWARD_SECONDS = 10;

/// The machine's places among the rewards drawer's buttons.
enum Button { SPIN = REWARD_BUTTONS, BET_UP, BET_DOWN, MORE_SPINS };

Reels reels;
base::Stepper stepper;

std::array<scene::Object, std::size_t{REEL_COUNT} * CELLS_PER_REEL> Cells;
/// The highlights of the pay lines.
std::array<scene::Object, PAY_LINES> ColumnImage;
/// By `Icon`.
std::array<Picture, 4> Sprites;

// Keeps the fraction that GetBet cuts off, and lines pay on this value. At factor 0.5 and a price
// of 75 a spin costs 37, while a normal line pays 37.5 * 6 = 225.
float ExactBet()
{
    return PRICE_FACTOR * static_cast<float>(DEFAULT_PRICE);
}

void ShowReels()
{
    for (int index = 0; index < std::ssize(Cells); ++index) {
        // The cells are stored reel after reel: index 6 is cell 2 of reel 1.
        const ReelCell& cell = reels.At(index / CELLS_PER_REEL)[index % CELLS_PER_REEL];
        Cells[index].SetY(cell.y);
        Cells[index].SetSprite(Sprites.at(static_cast<int>(cell.icon)));
    }
}

void HidePayLines()
{
    for (const scene::Object line : ColumnImage)
        line.Hide();
}

void ShowLinkToPremium(bool shown)
{
    upPanel_rew_panel_panel_button[MORE_SPINS].SetActive(shown);
    upPanel_rew_panel_panel_button6outline.SetActive(shown);
}

void PayWinnings(std::uint64_t cash, bool extra)
{
    AddPlayerCash(cash, false, false);
    Sound(extra ? soundStartup2 : soundCollect);
    if (extra)
        ShowPlayerText("<color=lime>EXTRA REWARD!\n\n+" + FormatPrice(cash, true) + "</color>", EXTRA_REWARD_SECONDS,
                       false, true);
    // Counted once for the whole spin, however many of its lines won.
    IncreaseElementVarByType(NOTIFY_QUEST_009_WINNING_SPINS, 1);
}

void StopRoll()
{
    std::uint64_t total = 0;
    bool towerLine = false;
    // A line pays on the bet as it stands when the reels stop: a level-up while they turn raises it.
    for (int line = 0; line < PAY_LINES; ++line) {
        if (const std::optional<Icon> icon = reels.WinningIcon(line)) {
            // Saturating, so that a huge sum stops at the top of the range instead of wrapping
            // round to a small one.
            total = base::SaturatingAdd(total, LinePayout(*icon, ExactBet()));
            towerLine |= icon == Icon::Tower;
            ColumnImage[line].Show();
        }
    }
    if (total > 0)
        PayWinnings(total, towerLine);
    UpdateRollButtons();
}

void StepRoll()
{
    // CasinoTick may have more steps due in the frame in which the reels stop; without this check
    // each of them would pay the lines again.
    if (!reels.Spinning())
        return;
    reels.Step();
    ShowReels();
    if (!reels.Spinning())
        StopRoll();
}

void ChangePrice(float change, audio::Source sound)
{
    if (reels.Spinning())
        return;
    // A change that would leave the range is dropped, not clamped. Steps of 0.5 are exact in a
    // float, so from the default of 5 both ends are met exactly.
    if (const float factor = PRICE_FACTOR + change; factor >= PRICE_FACTOR_MIN && factor <= PRICE_FACTOR_MAX)
        PRICE_FACTOR = factor;
    UpdateRollButtons();
    BuildREWPage();
    Sound(sound);
}

} // namespace

std::uint64_t GetBet()
{
    return base::Trunc<std::uint64_t>(ExactBet());
}

void FindReelObjects()
{
    const ui::Binder at("/Canvas/upPanel/partREW/Panel/Panel/Window/Reels");
    at.Each(Cells, "Image#", 1);
    at.Each(ColumnImage, "column#");
    Sprites = {GetSprite("capacitor0"), GetSprite("battery0"), GetSprite("coal1_0"), GetSprite("tower")};
    HidePayLines();
    ShowReels();
}

void CasinoTick()
{
    // Returning before the stepper advances keeps the time between spins from being stored up for
    // the next one.
    if (!reels.Spinning())
        return;
    for (int steps = stepper.Advance(clocks::FrameTime(), GLOBAL_TIME_SPAN); steps > 0; --steps)
        StepRoll();
}

void StartRoll()
{
    if (reels.Spinning())
        return;
    if (playerCash < GetBet()) {
        HighlightCash();
        Sound(soundError);
        return;
    }
    const bool outOfSpins = rewardCasino < CASINO_COUNTER_FACTOR;
    // Called on success too, so that a link shown by an earlier try disappears.
    ShowLinkToPremium(outOfSpins);
    if (outOfSpins) {
        Sound(soundError);
        return;
    }

    rewardCasino -= CASINO_COUNTER_FACTOR;
    ++casinoSpins;
    SubtractPlayerCash(GetBet(), false);
    Sound(soundClick);
    IncreaseElementVarByType(NOTIFY_QUEST_035_SPINS, 1);
    IncreaseElementVarByType(NOTIFY_QUEST_DAILY_044_SPINS, 1);

    // Has to come before UpdateRollButtons, which locks the buttons because the reels are
    // spinning.
    reels.Start();
    HidePayLines();
    UpdateRollButtons();
    BuildREWPage();
}

void FinishRoll()
{
    // A full spin ends at step 241: the third reel starts 40 steps late, rolls for 200 and is
    // aligned in one more.
    while (reels.Spinning())
        StepRoll();
}

void IncreasePrice()
{
    ChangePrice(PRICE_FACTOR_STEP, soundSelect1);
}

void DecreasePrice()
{
    ChangePrice(-PRICE_FACTOR_STEP, soundSelect2);
}

void LinkToPremium()
{
    if (buttonScript::moveManagerState == 0)
        buttonScript::ExpandManager();
    buttonScript::FocusOnManagerElement(STORE_SPINS);
    ShowLinkToPremium(false);
}

void UpdateRollButtons()
{
    const bool idle = !reels.Spinning();
    upPanel_rew_panel_panel_button[SPIN].SetInteractable(idle);
    upPanel_rew_panel_panel_button[BET_UP].SetInteractable(idle && PRICE_FACTOR < PRICE_FACTOR_MAX);
    upPanel_rew_panel_panel_button[BET_DOWN].SetInteractable(idle && PRICE_FACTOR > PRICE_FACTOR_MIN);
}

} // namespace casinoScript
