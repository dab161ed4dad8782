/*
 * Connects the notice, the pop-up and the critical window to their scene objects and handlers.
 * Binding fills the global handles and switches the three windows off; wiring then attaches
 * handlers through those handles, so it has to run second.
 */
#include "ui/objects/message_objects.h"

#include "ui/input/wiring.h"
#include "ui/messages/critical_window.h"
#include "ui/messages/notice.h"
#include "ui/messages/pop_up.h"
#include "ui/objects/binder.h"

namespace varlist {
namespace {

void BindPopUp(const ui::Binder& at)
{
    // The window is hidden before its children are looked up, so the lookups depend on finding
    // objects below a hidden parent.
    popUpText = at.Off();
    popUpText_Node = at("Node");
    popUpText_Node_Text = at("Node/Text");
    popUpText_copy = at.Off("Node/Text/Copy");
    popUpText_button_close = at("button_close");
    popUpText_button_edit = at("button_edit");
}

void BindCriticalWindow(const ui::Binder& at)
{
    critical = at.Off();
    // Read while binding, before a message can recolour the window; the right button's colour
    // below is kept for the same reason.
    critical_default_background_color = critical.GetColor();
    cricical_text = at("Text");
    critical_DummyText = at("DummyText");
    critical_button_left = at("button_left");
    critical_button_left_text = at("button_left/Text");
    critical_button_right = at("button_right");
    critical_button_right_text = at("button_right/Text");
    critical_default_rightbutton_color = critical_button_right.GetColor();
    critical_button_esc = at("button_esc");
}

} // namespace

void BindMessageWindows()
{
    const ui::Binder at("/Canvas");
    notice = at.Off("notice");
    noticeText = at("notice/noticeText");
    BindPopUp(at.Below("popUpText"));
    BindCriticalWindow(at.Below("critical"));
}

void WireMessageWindows()
{
    // The notice has no close button: a click on the notice itself closes it.
    ui::OnClick(notice, buttonScript::CloseNotice);
    ui::OnClick(popUpText_button_close, theGame::HidePopUpText);
    ui::OnClick(popUpText_button_edit, theGame::EditPopUpText);
    ui::OnClick(critical_button_left, theGame::ErrorWindowLeftButton);
    ui::OnClick(critical_button_right, theGame::ErrorWindowDoAction);
    ui::OnClick(critical_button_esc, theGame::ErrorWindowEsc);
    // The list copies the handles as they are now, so they must already be bound.
    for (const scene::Object window : {notice, popUpText, critical})
        buttonScript::AddPointerDownListener(window);
}

} // namespace varlist
