#pragma once

#include "platform/audio.h"

namespace varlist {

inline audio::Source soundError;
inline audio::Source soundKick;
inline audio::Source soundSelect1;
inline audio::Source soundSelect2;
inline audio::Source soundBuy1;
inline audio::Source soundBuy2;
inline audio::Source soundLoad;
inline audio::Source soundStartup;
inline audio::Source soundStartup2;
inline audio::Source soundTada;
inline audio::Source soundGenerator;
inline audio::Source soundDong;
inline audio::Source soundDrill;
inline audio::Source soundClick;
inline audio::Source soundBell;
inline audio::Source soundTrack1;
inline audio::Source soundMath;
inline audio::Source soundBomb;
inline audio::Source soundAcquire;
inline audio::Source soundBeep;
inline audio::Source soundCollect;
inline audio::Source soundIntro;
inline audio::Source soundNotify;
inline audio::Source soundBackgroundTheme1;
inline audio::Source soundJingleBells;

/// Set while the caller has chosen the beep's volume itself, so that `Sound` leaves it alone.
inline bool soundBeepIgnoreAdjustVolume = false;

void BindSounds();

} // namespace varlist

namespace theGame {

/// Silences the many steps of a bulk operation; see `ui::MutedSounds`.
inline bool MUTE_GLOBAL_SOUND = false;

/// Plays one of the sounds above from its start, unless sound is off or muted.
void Sound(audio::Source sound);

/// Every tenth tick: lowers the bar that a run of quick collects has raised, once the run is over.
void StepBottomBar();

} // namespace theGame

namespace ui {

/// Mutes `Sound` for as long as it lives. Scopes may nest.
class MutedSounds {
public:
    MutedSounds() { theGame::MUTE_GLOBAL_SOUND = true; }
    ~MutedSounds() { theGame::MUTE_GLOBAL_SOUND = wasMuted; }
    MutedSounds(const MutedSounds&) = delete;
    MutedSounds& operator=(const MutedSounds&) = delete;

private:
    bool wasMuted = theGame::MUTE_GLOBAL_SOUND;
};

} // namespace ui
