#pragma once

#include "platform/scene/object.h"

/// Dragging the top panel by its strip opens and closes it.
namespace buttonScript {

inline bool upPanelIsDragging = false;
/// The current or last drag moved the panel noticeably, so the click that follows it is no tap.
inline bool upPanelMinimalMoveMoved = false;

/// Makes `handle` drag the panel.
void AddPointerDownListenerDrag(scene::Object handle);

/// Each frame: while the panel is dragged, moves it with the pointer.
void StepTopPanelDrag();

/// Slides the top panel down.
void OpenTopPanel();
/// Slides the open top panel up.
void CloseTopPanel(bool withSound);
/// The same for a press that must not also reach the board.
void CloseTopPanelByPress(bool withSound);

} // namespace buttonScript

namespace theGame {

/// The press that closed the top panel is still down and must do nothing more. Its release clears this.
inline bool waitsToDeClick = false;

} // namespace theGame
