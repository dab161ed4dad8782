#pragma once

namespace theGame {

/// A tap on the build page.
void TapBuildPage(int x, int y);

/// For the opening build page: no wire or plant is chosen yet.
void ResetBuildDraft();
/// For the closing build page: removes the unpaid cells, the lead-in sprite and both overlays, and gives
/// the wire's chosen ends their own colours back.
void DiscardBuildDraft();

} // namespace theGame
