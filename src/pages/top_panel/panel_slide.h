#pragma once

/// Opening the top panel, and its travel between the two resting places.
namespace buttonScript {

/// 1 while the panel is pulled down, else 0.
inline int moveMainInfoPageState = 0;

/// 0 idle, 1 sliding down, 2 sliding up.
inline int triggermoveMainInfoPage = 0;

/// 1 while the parked panel settles into its place after the curtain.
inline int triggermoveMainInfoPageExtended = 0;

/// Pulls the panel down, unless the press was a drag or has just closed it. Never closes it.
void ExpandMainInfo();

} // namespace buttonScript

namespace theGame {

/// The panel's anchored height when it is up and when it is down.
inline constexpr float PAGEMAININFO_POSY_ANCHOREDPOSITION_MAX = 359;
inline constexpr float PAGEMAININFO_POSY_ANCHOREDPOSITION_MIN = -470;

/// The local heights between which the panel is dragged and slid; 0 until first stored.
inline float pagemaininfo_posy_max = 0;
inline float pagemaininfo_posy_min = 0;

/// True while the dashboard is pulled down or being dragged.
bool IsMainInfoInView();

/// Stores the range from where the panel stands: mode 0 when it is up, 1 when it is down.
void SavePageMainInfoPos(int mode);

/// Puts the panel at an anchored height and stores the range, if it stood elsewhere or `forcesave` is set.
void AdjustPageMainInfoPos(bool forcesave, float pos);

/// Parks the panel above its resting place, out of sight.
void SetPageMainInfoBarAbove();

/// One tick of the slide down or up, and of the settling after the curtain.
void StepMainInfoSlide();

} // namespace theGame
