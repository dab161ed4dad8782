#pragma once

#include "platform/geometry.h"
#include "platform/scene/object.h"

/// The top panel's frame: the strip that is always in view and the row of buttons below it.
namespace varlist {

inline scene::Object upPanel;
inline scene::Object upPanel_down; ///< the strip, which is also the panel's handle

inline scene::Object textCash;
inline Color textCashDefaultColor;
inline scene::Object textCashAdd;
inline scene::Object textProd;
inline scene::Object textProdReq;
inline scene::Object char_slash0;
inline scene::Object char_slash1;
inline scene::Object textDay;
inline scene::Object textCoins;

inline scene::Object button_off; ///< opens the help page; quits while armed
inline scene::Object button_offOutline;
inline scene::Object button_off_image;
inline scene::Object button_off_text;

inline scene::Object upPanel_button_manager;
inline scene::Object upPanel_button_notify; ///< its first child is the badge
inline scene::Object upPanel_button_games;
inline scene::Object upPanel_button_advcapacit;
inline scene::Object upPanel_button_report;
inline scene::Object upPanel_button_rew;

inline scene::Object upPanel_buttonHightlight; ///< the frame that is put on a button to point it out
// Where that frame goes for two of the controller's controls.
inline scene::Object upPanel_dummybutton_ControllerLoad;
inline scene::Object upPanel_dummybutton_ControllerMax;

inline scene::Object subTextLesser; ///< describes the place under the crosshair

void BindTopPanelFrame();
void WireTopPanelFrame();

} // namespace varlist
