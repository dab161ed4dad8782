/*
 * Connects controls to handlers, so that pages need not deal with pointer events themselves. A
 * hold is a pair of handlers, one for the press and one for the release. The board is kept out
 * through the same flag setters, called from several events.
 */
#include "ui/input/wiring.h"

#include "ui/input/holds.h"
#include "ui/navigation/pages.h"

using scene::PointerEvent;

namespace ui {

void OnClick(scene::Object button, std::function<void()> handler)
{
    button.OnClick(std::move(handler));
}

void OnClickEach(std::span<const scene::Object> buttons, const std::function<void(int)>& handler)
{
    // Each button's handler keeps its own copy of `handler` and of its index, counted from 0 in
    // the order of the span, so neither has to outlive this call.
    for (int index = 0; const scene::Object button : buttons)
        button.OnClick([handler, own = index++] { handler(own); });
}

void OnClickOpenPage(scene::Object button, int page)
{
    button.OnClick([page] { buttonScript::SetPage(page); });
}

void OnRelease(scene::Object control, std::function<void()> handler)
{
    control.On(PointerEvent::Up, std::move(handler));
}

void OnHold(scene::Object control, const std::function<void(bool)>& setHold)
{
    control.On(PointerEvent::Down, [setHold] { setHold(true); });
    control.On(PointerEvent::Up, [setHold] { setHold(false); });
}

} // namespace ui

namespace buttonScript {

void AddPointerDownListener(scene::Object control)
{
    // `PointerDown` follows press and release, while the call below raises `managerScroll` as
    // well.
    ui::OnHold(control, [](bool down) { PointerDown = down; });
    AddPointerDownListenerBlockMap(control);
}

void AddPointerDownListenerBlockMap(scene::Object control)
{
    // Either start event raises the flag and either end event lowers it. Setting it twice to the
    // same value does no harm to the hold.
    for (const PointerEvent begin : {PointerEvent::PotentialDrag, PointerEvent::BeginDrag})
        control.On(begin, [] { triggerManagerScroll::SetManagerScrollHoldstatic(true); });
    for (const PointerEvent end : {PointerEvent::Up, PointerEvent::EndDrag})
        control.On(end, [] { triggerManagerScroll::SetManagerScrollHoldstatic(false); });
}

} // namespace buttonScript
