/*
 * Plays a game in which cells light up at random and have to be tapped before too many are lit at
 * once. The first tap starts it; after that, ticks light cells at intervals while each tap counts
 * as a hit or a miss. Too many lit cells, the loss of the last life or a call from outside all end
 * it through the same finishing function, which pays the hits. The array of lights is what the
 * parts share: it decides what a tap means, which cells may light and whether the whole field has
 * been lit.
 */
#include "minigames/tapping/tapping_game.h"

#include "base/numeric.h"
#include "grid/board.h"
#include "grid/colors.h"
#include "grid/economy/money.h"
#include "grid/economy/supply.h"
#include "minigames/common.h"
#include "minigames/tapping/tapping_objects.h"
#include "minigames/tapping/tapping_rules.h"
#include "notify/quests/quests.h"
#include "pages/drawers/rewards.h"
#include "platform/rng.h"
#include "ui/format.h"
#include "ui/objects/screen_objects.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

using namespace theGame;
using namespace varlist;

namespace buttonScript {
namespace {

constexpr int TICK_MILLISECONDS = 20;
// These are 75 ticks of 20 ms, so the first cell lights on the very tick at which the countdown
// disappears. Change this together with COUNTDOWN_END.
constexpr int FIRST_LIGHT_MILLISECONDS = 1500;
/// The countdown shows its digits between these ticks.
constexpr int COUNTDOWN_START = 30;
constexpr int COUNTDOWN_END = 75;
constexpr int TICKS_PER_DIGIT = 15;
/// With this many cells lit, the next one that is due ends the game.
constexpr int MOST_LIT_CELLS = 11;
constexpr int END_DELAY_SECONDS = 2;
constexpr int HITS_PER_ENERGY_PACK = 2500;
/// The hits in one game from which the music plays.
constexpr int MINIGAME_PLAY_TRACK = 99991;

constexpr float LIT_SCALE = 1.25f;
constexpr float ENDED_FIELD_SCALE = 0.9f;

// A hit cell can light again, but no cell returns to NotYet until the next game starts. A field
// without NotYet has therefore been lit completely.
enum class Light { NotYet, Lit, Hit };

std::array<Light, MINIGAME_BUTTONS> miniGame_button{};
/// Milliseconds until the next cell lights.
int miniGame_timer = 0;
/// Ticks since the game started.
int miniGame_timerTotal = 0;
/// The stopwatch in seconds; 0 until the first cell lights.
int miniGame_stoper = 0;
/// The cell that most recently lit for the first time in this game.
int miniGame_buttonLastEmerge = -1;
/// Every cell has lit, and the last of them was hit.
bool miniGame_advanced = false;
/// Seconds for which taps are ignored, so that a late one does not start the next game.
int miniGame_endDelay = 0;
/// Where the music was stopped.
float track1_time = 0;

/// The cash that one hit is worth.
float CashPerHit()
{
    return population_Multiplier * GetMiniGameMultiplier();
}

std::string ScoreText(int hits)
{
    return "¢" + std::to_string(hits);
}

// ---- The page ----

void SetLight(int cell, Light light)
{
    miniGame_button.at(cell) = light;
    const scene::Object button = pageMiniGame_button[cell];
    const Color shade = light == Light::Lit ? colors::BLACK : colors::WHITE;
    button.SetColor(light == Light::NotYet ? colors::CLEAR : shade);
    button.SetScale(light == Light::Lit ? LIT_SCALE : 1);
    button.Find("Lit").SetActive(light == Light::Lit);
    button.Find("Hit").SetActive(light == Light::Hit);
}

void ShowLives()
{
    pageMiniGame_lifes.SetText(std::to_string(miniGame_lifes));
    pageMiniGame_lifes.SetColor(miniGame_lifes < 2 ? colors::RED : colors::WHITE);
}

void ShowField(bool running)
{
    pageMiniGame_Node.SetScale(running ? 1 : ENDED_FIELD_SCALE);
    pageMiniGame_Node.SetColor(running ? color_black_alpha : colors::RED);
    pageMiniGame_Node_Text.Hide();
    pageMiniGame_Node_Again.Hide();
}

void UpdateMiniGameBar()
{
    pageMiniGame_bar.SetValue(static_cast<float>(miniGame_totalscore % MINIGAME_HITS_PER_LEVEL));
    pageMiniGame_bar_BarText.SetText(std::to_string(miniGame_totalscore));
    // Shows the multiplier one step above the current one, as the goal of the bar.
    pageMiniGame_bar_MultiplierText.SetText(
        "x" + theGame::FormatDecimal(GetMiniGameMultiplier() + MINIGAME_MULTIPLIER_STEP, 2));
}

void ShowHits()
{
    std::string text = ScoreText(miniGame_countPassed);
    if (const float worth = CashPerHit(); worth != 1)
        text += fmt::format("\n<size=30>x{}</size>", theGame::FormatDecimal(worth, worth < 1000 ? 2 : 0));
    pageMiniGame_Cash.SetText(text);
    pageMiniGame_Text.SetText(ScoreText(miniGame_highscore));
}

/// Hand-cranked generators keep their speed during a game; the page says how many do.
void ShowTurningGenerators()
{
    const auto turning = std::ranges::count_if(
        ALL_PLACES, [](Place place) { return Cell(place).c_type == CELL_TYPE_MANUAL && Cell(place).c_systemmark > 1; });
    pageMiniGame_Generators.SetActive(turning > 0);
    pageMiniGame_Generators.Find("Text").SetText(fmt::format("x {}", turning));
}

void ShowCountdown(int tick)
{
    const bool counting = tick >= COUNTDOWN_START && tick < COUNTDOWN_END;
    pageMiniGame_Node_Text.SetActive(counting);
    // Ticks 30 to 44 show 3, ticks 45 to 59 show 2 and ticks 60 to 74 show 1: at tick 44, (74 -
    // 44) / 15 + 1 = 3, and at tick 45, 29 / 15 + 1 = 2.
    if (counting)
        pageMiniGame_Node_Text.SetText(std::to_string((COUNTDOWN_END - 1 - tick) / TICKS_PER_DIGIT + 1));
}

// ---- The game ----

void LightRandomCell()
{
    // Draws until it meets a cell that is not lit. TappingGameTick calls this while fewer than
    // MOST_LIT_CELLS are lit, so the loop can end as long as the field has at least that many
    // cells.
    int cell = 0;
    do
        cell = rng::Range(0, MINIGAME_BUTTONS);
    while (miniGame_button[cell] == Light::Lit);

    // Has to be tested before SetLight overwrites the state. A cell that lights again does not
    // become the newest.
    if (miniGame_button[cell] == Light::NotYet)
        miniGame_buttonLastEmerge = cell;
    SetLight(cell, Light::Lit);
}

void StartMusic()
{
    Sound(soundBell);
    Sound(soundTrack1);
    // A stored position is used once and cleared; 0 means that there is none, and the track plays
    // from its start.
    if (track1_time != 0)
        soundTrack1.SetPosition(std::exchange(track1_time, 0.0f));
}

void CountHit()
{
    // Tested for equality, so the music starts on that one hit and not again on the later ones.
    if (++miniGame_countPassed == MINIGAME_PLAY_TRACK)
        StartMusic();
    ++rewardMinigame;
    miniGame_highscore = std::max(miniGame_highscore, miniGame_countPassed);
    ++miniGame_totalscore;
    notifyScript::ReportTappingHit();

    // The total runs on across games, so the extra life depends on all hits so far, not on those
    // of this game.
    if (miniGame_totalscore % MINIGAME_HITS_PER_LEVEL == 0) {
        Sound(soundStartup2);
        ++miniGame_lifes;
        ShowLives();
    }
    if (miniGame_totalscore % HITS_PER_ENERGY_PACK == 0)
        minigames::AwardEnergyPack(HITS_PER_ENERGY_PACK, "station_failure");
}

void Hit(int cell)
{
    SetLight(cell, Light::Hit);
    CountHit();
    UpdateMiniGameBar();
    ShowHits();

    // Once the field is complete, later hits take this branch, so the bell and the quest check
    // come at most once a game.
    if (miniGame_advanced || cell != miniGame_buttonLastEmerge) {
        Sound(soundClick);
        return;
    }
    // The newest cell answers only when it was the last of the field to light.
    if (std::ranges::count(miniGame_button, Light::NotYet) == 0) {
        Sound(soundBell);
        miniGame_advanced = true;
        notifyScript::CheckQuest(notifyScript::NOTIFY_QUEST_036_TAP_ADVANCED);
    }
}

void Miss()
{
    // A game starts with one life, so the first miss ends it unless a life was gained before.
    if (--miniGame_lifes <= 0) {
        MiniGameFinish();
        pageMiniGame_lifes.SetText("");
        return;
    }
    Sound(soundKick);
    ShowLives();
}

void PayHits(int hits)
{
    // The product is cut to whole cash: 7 hits at a population multiplier of 1.5 and a game
    // multiplier of 1.1 make 11.55 and pay 11.
    const auto cash =
        base::Trunc<std::uint64_t>(population_Multiplier * static_cast<float>(hits) * GetMiniGameMultiplier());
    std::string text = ScoreText(hits);
    if (CashPerHit() != 1)
        text += fmt::format("\n<size=30><color=lime>+ {}</color></size>", FormatPrice(cash, true));
    pageMiniGame_Text.SetText(text);
    AddPlayerCash(cash, false, false);
    Sound(soundCollect);
}

} // namespace

void MiniGameStart()
{
    if (miniGame_started)
        return;
    miniGame_started = true;
    miniGame_lifes = 1;
    miniGame_countPassed = 0;
    miniGame_timer = FIRST_LIGHT_MILLISECONDS;
    miniGame_timerTotal = 0;
    miniGame_stoper = 0;
    miniGame_buttonLastEmerge = -1;
    miniGame_advanced = false;
    for (int cell = 0; cell < MINIGAME_BUTTONS; ++cell)
        SetLight(cell, Light::NotYet);

    subTextLeft.SetText("");
    pageMiniGame_Text.SetText(ScoreText(miniGame_highscore));
    ShowLives();
    ShowField(true);
    UpdateMiniGameBar();
    ShowTurningGenerators();
}

void MiniGameFinish()
{
    // Lets callers such as SettleBeforeExit call this without asking whether a game is running,
    // and keeps a second call from restarting the delay.
    if (!miniGame_started)
        return;
    miniGame_started = false;
    miniGame_endDelay = END_DELAY_SECONDS;
    // The counter is cleared as the hits are handed over, so they are paid once.
    if (miniGame_countPassed > 0)
        PayHits(std::exchange(miniGame_countPassed, 0));

    pageMiniGame_Cash.SetText("--");
    ShowField(false);
    pageMiniGame_Generators.Hide();
    if (soundTrack1.IsPlaying()) {
        // Read before the track stops, so that StartMusic can go on from here in a later game.
        track1_time = soundTrack1.Position();
        soundTrack1.Stop();
    }
}

void MiniGameClickCell(int cell)
{
    if (miniGame_endDelay > 0)
        return;
    // The tap that starts a game is neither a hit nor a miss. From then on a tap on an unlit cell
    // costs a life, even during the countdown.
    if (!miniGame_started)
        MiniGameStart();
    else if (miniGame_button.at(cell) == Light::Lit)
        Hit(cell);
    else
        Miss();
}

void TappingGameTick()
{
    if (!miniGame_started)
        return;
    miniGame_timer -= TICK_MILLISECONDS;
    ShowCountdown(++miniGame_timerTotal);
    if (miniGame_timer > 0)
        return;

    // Starts the stopwatch with the first light and leaves a running one alone.
    miniGame_stoper = std::max(miniGame_stoper, 1);
    // Tested when a cell is due, so the player has until then to bring the lit cells below the
    // limit.
    if (std::ranges::count(miniGame_button, Light::Lit) >= MOST_LIT_CELLS) {
        // PayHits plays its own sound, but it is not called for a game without hits.
        if (miniGame_countPassed == 0)
            Sound(soundError);
        MiniGameFinish();
        return;
    }
    miniGame_timer = GetLightInterval(miniGame_timerTotal, miniGame_stoper);
    LightRandomCell();
}

void TappingGameSecond()
{
    // A delay of 2 runs out on the second call. The prompt for another game stays hidden if one is
    // already running.
    if (miniGame_endDelay > 0 && --miniGame_endDelay == 0)
        pageMiniGame_Node_Again.SetActive(!miniGame_started);
    if (miniGame_started && miniGame_stoper > 0) {
        const std::string music = miniGame_countPassed >= MINIGAME_PLAY_TRACK ? "♪♪♪ " : "";
        // The time is shown first and raised afterwards, so the first reading is one second.
        subTextLeft.SetText(music + minigames::MinutesAndSeconds(miniGame_stoper++));
    }
}

} // namespace buttonScript
