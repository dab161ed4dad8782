#pragma once

#include "grid/report/away_report.h"
#include "platform/geometry.h"
#include "platform/scene/object.h"

#include <array>
#include <span>

// The page that tells of the time away. When that time held a level-up hour, a secondary report of the hours since lies
// over the main one, and a slider uncovers it.
namespace varlist {

inline constexpr int PAGE_REPORT_RESULT_TEXT_SIZE = 4;

inline scene::Object pageReport;
inline scene::Object pageReport_panel;
inline scene::Object pageReport_button_back;
inline scene::Object pageReport_button_info;
inline scene::Object pageReport_Text; ///< The tip.
/// Shown when there is nothing to warn of, and the place around which it jiggles.
inline scene::Object pageReport_TextOk;
inline Vec2 pageReport_TextOkVector;

/// The warnings of each report: controller, demand, CO2, storage.
inline std::array<scene::Object, PAGE_REPORT_RESULT_TEXT_SIZE> pageReport_resultText;
inline std::array<scene::Object, PAGE_REPORT_RESULT_TEXT_SIZE> pageReportPENDING_resultText;

inline scene::Object pageReportSecondaryReport;
inline scene::Object pageReportSecondaryReportSlider;
inline std::array<scene::Object, 2> pageReportSecondaryReportSliderArrow;

void BindReportPage();

} // namespace varlist

namespace theGame {

/// How far the next tick pushes the secondary report's slider; 0 once it has come to rest.
inline float pendingReportSliderTrigger = 0;

/// Puts the first report on the page and a second one, if there is one, on the secondary sheet.
void FillReportPage(std::span<const AwayReport> reports);
/// For SetPage, as the page opens: starts the slider's push, shows the OK if it is earned and tests its quest.
void PrepareReportPage();
/// Each tick: the push that shows the player that the slider is there.
void StepReportSlider();
/// Every other tick: shakes the OK.
void JiggleReportOk();
/// Each half second: blinks the warnings.
void BlinkReportWarnings();

} // namespace theGame

namespace buttonScript {

void WireReportPage();

} // namespace buttonScript
