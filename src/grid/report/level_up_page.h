#pragma once

#include "platform/scene/object.h"

// The page that tells how the level-up check went.
namespace varlist {

inline scene::Object pageReportLvlUp;
inline scene::Object pageReportLvlUp_text;
inline scene::Object pageReportLvlUp_text2;
inline scene::Object pageReportLvlUp_button_back;

void BindLevelUpReportPage();

} // namespace varlist

namespace theGame {

/// Each fills the page and has it opened at the next chance. The first is for the level just reached.
void ReportLevelUp();
void ReportFailedLevelCheck();

} // namespace theGame

namespace buttonScript {

void WireLevelUpReportPage();

} // namespace buttonScript
