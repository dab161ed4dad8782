/*
 * Shares the games drawer's handles, which BindGamesDrawer() fills, and declares the two steps
 * that set it up.
 */
#pragma once

#include "platform/scene/object.h"

namespace varlist {

inline scene::Object upPanel_partGAMES;
inline scene::Object upPanel_partGAMES_panel;
inline scene::Object upPanel_button_minigame;
inline scene::Object upPanel_button_mine;

void BindGamesDrawer();

} // namespace varlist

namespace buttonScript {

void WireGamesDrawer();

}
