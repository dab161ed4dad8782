#pragma once

namespace buttonScript {

// Values of a slide trigger.
constexpr int SLIDE_IDLE = 0;
constexpr int SLIDE_IN = 1;
constexpr int SLIDE_OUT = 2;

inline int triggermoveAddPage = SLIDE_IDLE;
inline int triggermoveCellPage = SLIDE_IDLE;
inline int triggermoveMinePage = SLIDE_IDLE;
inline int triggermoveReportPage = SLIDE_IDLE;
inline int triggermoveReportLvlUpPage = SLIDE_IDLE;
inline int triggermoveHelpPage = SLIDE_IDLE;
inline int triggermoveMiniGamePage = SLIDE_IDLE;
inline int triggermoveAdvancedPage = SLIDE_IDLE;
inline int triggermoveRefPage = SLIDE_IDLE; ///< the atlas
inline int triggermoveHelpLvlupPage = SLIDE_IDLE;
inline int triggermoveBugTrackerPage = SLIDE_IDLE;

constexpr int NO_PAGE = -1;
/// A page to open for the clicked cell as soon as a page has finished sliding out.
inline int triggerSetPage = NO_PAGE;

} // namespace buttonScript

namespace theGame {

/// The dimmer behind the pages: `SLIDE_IN` fades it in, `SLIDE_OUT` out.
inline int background_page_show_trigger = buttonScript::SLIDE_IDLE;

/// Starts a page's slide in or out; does nothing for a page that has none.
void StartPageSlide(int page, int direction);
/// Starts fading the dimmer in or out.
void DimBoard(bool dim);

/// Each tick: moves every page whose trigger is set.
void StepPageSlides();
/// Each tick: fades the dimmer.
void StepDimmer();

} // namespace theGame
