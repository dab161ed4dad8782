#pragma once

#include "platform/geometry.h"
#include "platform/scene/object.h"

#include <array>

/// What lies loose on the canvas, over the board and around the pages.
namespace varlist {

/// Width and height of the canvas.
inline std::array<float, 2> CANVAS_DELTA{};

inline scene::Object background_page;       ///< takes the taps beside an open page
inline scene::Object background_page_image; ///< the dimmer
inline scene::Object backgroundsidebuttons; ///< shade behind the top panel's buttons

inline scene::Object pageAdd_openbutton;
inline scene::Object sectorBack; ///< returns the camera to the start region

inline scene::Object mainText;
inline scene::Object mainTextAddCash; ///< the amount that floats up when cash changes
inline scene::Object subText;
inline scene::Object subTextBackground;
inline scene::Object subTextLeft;
inline scene::Object subTextRight;     ///< the region's name, or the editing mode
inline scene::Object leftRollTextMask; ///< the text of the rolling hint

inline scene::Object crosshair;
/// The crosshair's vertical bar (the crosshair itself) and its horizontal bar.
inline std::array<scene::Object, 2> crosshairRT;
inline scene::Object nodeCircle;
inline scene::Object holdNode;    ///< the hint that shows how to hold
inline scene::Object progressBar; ///< progress of a hold gesture; its first child is the fill
inline Color progressBarStandardColor;
inline scene::Object progressBarAdditionalImg;
inline scene::Object buttonConfirmDelete;
inline scene::Object bottomRect;

inline scene::Object buttonScreenshot;
inline scene::Object buttonScreenshot_Image;
inline scene::Object button_bug;
inline scene::Object debugText;
inline scene::Object diskNode;    ///< the save icon
inline scene::Object processNode; ///< the busy spinner

// The curtain, which is also the failure screen and the quit screen.
inline scene::Object background;
inline scene::Object background_text;
inline scene::Object background_line; ///< fills while the title is up
inline scene::Object background_TextAdditional;
inline scene::Object background_quit;
inline scene::Object background_quit_line;
inline scene::Object background_quit_icon;
inline scene::Object background_quit_status;
inline scene::Object autotimescreen;
inline scene::Object closeApp;
inline scene::Object button_newgame;

/// Binds what the failure screen needs and wires its two buttons, so that they work whatever fails later.
void BindFailureScreen();
void BindMainScreen();
void WireMainScreen();

} // namespace varlist
