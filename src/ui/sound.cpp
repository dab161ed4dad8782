/*
 * Loads the game's clips and plays them under shared rules. `Sound` first drops what is off or
 * muted, then stops clips that clash with the new one, and for a collect advances the run that
 * sets its pitch and the height of the bottom bar. `StepBottomBar` reads the same run clock and
 * lowers the bar once the run has lapsed. `BindSounds` must come first, since it fills the sources
 * that the rest compares and plays.
 */
#include "ui/sound.h"

#include "help/console/console.h"
#include "help/page/settings.h"
#include "platform/clocks.h"
#include "ui/objects/screen_objects.h"

#include <algorithm>

using namespace varlist;

void varlist::BindSounds()
{
    soundError = audio::Source::Load("soundError");
    soundKick = audio::Source::Load("soundKick");
    soundSelect1 = audio::Source::Load("soundSelect1");
    soundSelect2 = audio::Source::Load("soundSelect2");
    soundBuy1 = audio::Source::Load("soundBuy1");
    soundBuy2 = audio::Source::Load("soundBuy2");
    soundLoad = audio::Source::Load("soundLoad");
    soundStartup = audio::Source::Load("soundStartup");
    soundStartup2 = audio::Source::Load("soundStartup2");
    soundTada = audio::Source::Load("soundTada");
    soundGenerator = audio::Source::Load("soundGenerator");
    soundDong = audio::Source::Load("soundDong");
    soundDrill = audio::Source::Load("soundDrill");
    soundClick = audio::Source::Load("soundClick");
    soundBell = audio::Source::Load("soundBell");
    soundTrack1 = audio::Source::Load("soundTrack1");
    soundMath = audio::Source::Load("soundMath");
    soundBomb = audio::Source::Load("soundBomb");
    soundAcquire = audio::Source::Load("soundAcquire");
    soundBeep = audio::Source::Load("soundBeep");
    soundCollect = audio::Source::Load("soundCollect");
    soundIntro = audio::Source::Load("soundIntro");
    soundNotify = audio::Source::Load("soundNotify");
    soundBackgroundTheme1 = audio::Source::Load("soundBackgroundTheme1");
    soundJingleBells = audio::Source::Load("soundJingleBells");
}

namespace theGame {
namespace {

constexpr float BEEP_VOLUME = 0.15f;

// Collects that follow one another within this time make a run: each sounds higher and raises a bar of snow.
constexpr double COLLECT_RUN_SECONDS = 2.75;
constexpr float PITCH_STEP = 0.02f;
// The pitch lags the run by two steps: the first three collects play at 1, the fourth at 1.06 -
// 0.04 = 1.02.
constexpr float PITCH_DELAY = 2 * PITCH_STEP;
constexpr float MAX_PITCH = 3;
// About 416.7, so each step of 0.02 raises the bar by about 8.3.
constexpr float BAR_HEIGHT_PER_PITCH = 2.5f / 3 * 500;
constexpr float BAR_FALL = 150;

float SOUND_PITCH_RANGE = 1;
double lastCollectSound = 0;

bool IsCollectRunGoing()
{
    return clocks::RealTime() - lastCollectSound < COLLECT_RUN_SECONDS;
}

void StopRivalsOf(audio::Source sound)
{
    const bool isSelect = sound == soundSelect1 || sound == soundSelect2;
    if (isSelect)
        soundSelect1.Stop();
    if (isSelect || sound == soundBuy2 || sound == soundKick)
        soundSelect2.Stop();
    if (sound == soundIntro)
        soundNotify.Stop();
}

void ContinueCollectRun()
{
    // Must come before `lastCollectSound` is renewed below, or every run would look unbroken.
    SOUND_PITCH_RANGE = IsCollectRunGoing() ? SOUND_PITCH_RANGE + PITCH_STEP : 1;
    float barHeight = (SOUND_PITCH_RANGE - 1) * BAR_HEIGHT_PER_PITCH;
    if (!winterActive && barHeight >= CANVAS_DELTA[1]) {
        Command("winter");
        // This enters `Sound` a second time, but the bells are no collect, so it does not come
        // back here.
        Sound(soundJingleBells);
        SOUND_PITCH_RANGE = 1;
        barHeight = 0;
    }
    bottomRect.SetHeight(barHeight);
    soundCollect.SetPitch(std::clamp(SOUND_PITCH_RANGE - PITCH_DELAY, 1.0f, MAX_PITCH));
    lastCollectSound = clocks::RealTime();
}

} // namespace

void Sound(audio::Source sound)
{
    // A muted collect returns here, so it neither extends a run nor raises the bar.
    if (soundOff || MUTE_GLOBAL_SOUND || (sound == soundKick && background.Active()))
        return;
    if (sound == soundBeep && !soundBeepIgnoreAdjustVolume)
        sound.SetVolume(BEEP_VOLUME);
    StopRivalsOf(sound);
    if (sound == soundCollect)
        ContinueCollectRun();
    sound.Play();
}

void StepBottomBar()
{
    // A bar of 400 goes to 250, 100 and then 0, not below.
    if (!IsCollectRunGoing())
        bottomRect.SetHeight(std::max(bottomRect.SizeDelta().y - BAR_FALL, 0.0f));
}

} // namespace theGame
