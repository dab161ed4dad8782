#pragma once

/// The page that explains the level-up rule and measures today and the last days against it.
namespace helplvlupScript {

/// Start callback, after the binding.
void InitHelpLvlupPage();

/// Attaches the page's handlers.
void WireHelpLvlupPage();

/// Fills the page as it opens.
void GeneratePanel();

/// Every frame; does nothing on other pages.
void HelpLvlupTick(float frameSeconds);

} // namespace helplvlupScript
