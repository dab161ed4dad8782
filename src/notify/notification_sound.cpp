#include "notify/notification_sound.h"

#include "game/loop/frame_loop.h"
#include "notify/tutorial/tutorial.h"
#include "ui/sound.h"

#include <array>

namespace notifyScript {
namespace {

constexpr int MUTE_SECONDS = 5;

/// By type, the seconds for which queued posts stay silent.
std::array<int, MAX_ELEMENTS> addElementPreventFromSpamNotifySound{};

/// Start-up is silent, and the fanfare of a completed quest already speaks for the rows that follow it.
bool IsQuietMoment()
{
    return !theGame::loaded || varlist::soundIntro.IsPlaying();
}

void PlayNotifySound()
{
    if (theGame::tutorial_status >= theGame::tutorial_part1_completed)
        theGame::Sound(varlist::soundNotify);
}

} // namespace

void PlayShownPostSound()
{
    if (!IsQuietMoment())
        PlayNotifySound();
}

void PlayQueuedPostSound(NotifyType type)
{
    if (IsQuietMoment())
        return;
    if (addElementPreventFromSpamNotifySound.at(type) == 0)
        PlayNotifySound();
    NotifyPreventSoundOnResent(type);
}

void NotifyPreventSoundOnResent(NotifyType type)
{
    addElementPreventFromSpamNotifySound.at(type) = MUTE_SECONDS;
}

void CountDownSoundMutes()
{
    for (int& seconds : addElementPreventFromSpamNotifySound) {
        if (seconds > 0)
            --seconds;
    }
}

} // namespace notifyScript
