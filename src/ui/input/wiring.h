#pragma once

#include "platform/scene/object.h"

#include <functional>
#include <span>

/// What a page's `Wire...` operation is written with.
namespace ui {

/// Runs `handler` when the button is pressed and released.
void OnClick(scene::Object button, std::function<void()> handler);
/// The same for a family of buttons; `handler` gets the index of the one that was clicked.
void OnClickEach(std::span<const scene::Object> buttons, const std::function<void(int)>& handler);
/// A click calls `SetPage(page)`.
void OnClickOpenPage(scene::Object button, int page);

/// Runs `handler` when a press on the control ends, even if the control has moved or been hidden since.
void OnRelease(scene::Object control, std::function<void()> handler);
/// Calls `setHold(true)` when the control is pressed and `setHold(false)` when it is released.
void OnHold(scene::Object control, const std::function<void(bool)>& setHold);

} // namespace ui

namespace buttonScript {

/// The board reacts to presses anywhere. This keeps a press on `control` from starting or continuing one.
void AddPointerDownListener(scene::Object control);
/// The same for panels that scroll: blocks the board through `managerScroll` alone.
void AddPointerDownListenerBlockMap(scene::Object control);

} // namespace buttonScript
