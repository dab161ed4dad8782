#pragma once

#include <string>

// The build page's bar, and the description that hangs below it.
namespace theGame {

/// Fills the page for the type that has just been selected.
void ShowBuildSelection();
/// Shows the selected type at the selected level.
void ShowBuildLevel();
/// Shows how many cells or wire parts are down and, for buildings, the finish button with their price.
void ShowBuildCount();

void ShowFinishButton(const std::string& text);
/// Colours the finish button's text by whether the cash covers the price.
void TintFinishButton();

} // namespace theGame

namespace buttonScript {

/// Each tick: slides the description in or out.
void StepBuildInfoSlide();

} // namespace buttonScript
