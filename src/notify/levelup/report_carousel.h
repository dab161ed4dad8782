#pragma once

#include "notify/levelup/day_reports.h"

/// The strip of the level-up help page that slides between today and the stored reports.
namespace helplvlupScript {

constexpr int TODAYS_REPORT = -1;

/// The report shown: `TODAYS_REPORT`, or how many days before the newest stored one.
inline int currentReportIdx = TODAYS_REPORT;

/// The figures of the report shown.
DayReport ShownReport();

/// Lets the player drag the strip, or not.
void SetScrollView(bool enabled);

/// Brings the strip up to date as the page opens.
void OpenCarousel();

/// To the day before.
void SwitchButtonLeft();
/// To the day after.
void SwitchButtonRight();
/// Straight to today.
void SwitchButtonRightRight();

/// Every frame: turns a sideways drag into a switch.
void FollowCarouselSwipe();
/// Every game tick.
void StepCarouselSlide();

} // namespace helplvlupScript
