#pragma once

namespace theGame {

/// Closes whatever is open; when nothing is, arms the exit button or quits.
void OnKeyEscape();

} // namespace theGame
