/*
 * Connects the build, delete and move pages to the scene in two steps. BindEditPages looks up the
 * objects by path and stores them in the shared varlist variables; WireEditPages then attaches
 * handlers to those variables, so binding has to come first.
 */
#include "game/edit/edit_page_objects.h"

#include "game/edit/build_purchase.h"
#include "game/edit/build_selection.h"
#include "game/edit/remove_cells.h"
#include "game/input/slide_mode.h"
#include "game/store/store_strip.h"
#include "ui/input/holds.h"
#include "ui/input/wiring.h"
#include "ui/navigation/pages.h"
#include "ui/objects/binder.h"

namespace varlist {
namespace {

void BindBuildPage()
{
    // Paths given to `at` are relative to the page's Panel, while `page` stands for the page
    // itself. A path must match the name in the scene, so renaming an object there means changing
    // it here too.
    const ui::Binder page("/Canvas/pageBuild");
    const ui::Binder at = page.Below("Panel");
    pageBuild = page.Off();
    pageBuild_panel = at();
    pageBuild_mainimage = at("Image");
    pageBuild_maintext = at("Text");
    pageBuild_finishbuybutton = at("FinishBuyButton");
    pageBuild_finishbuybutton_text = at("FinishBuyButton/Text");
    pageBuild_finishbuybutton_backtext = at("FinishBuyButton/BackText");
    pageBuild_button_back = at("button_back");
    pageBuild_panel_name = at("Panel/Name");
    pageBuild_panel_info = at("Panel/Info");
    pageBuild_panel_picture = at("Panel/Ground/Picture");
    pageBuild_button_slidemode = at("button_slidemode");
    pageBuild_image2_text = at("Image2/Text");
}

void BindDeletePage()
{
    const ui::Binder page("/Canvas/pageDelete");
    const ui::Binder at = page.Below("Panel");
    pageDelete = page.Off();
    pageDelete_panel = at();
    pageDelete_button_back = at("button_back");
    pageDelete_button_delete = at("button_delete");
    pageDelete_button_slidemode = at("button_slidemode");
    // One pattern serves the whole array, with # in place of the slot, so images and texts with
    // the same index belong to the same cell of the summary.
    at.Each(pageDelete_DeleteCell_Image, "DeleteCells/Cell#/Image");
    at.Each(pageDelete_DeleteCell_Text, "DeleteCells/Cell#/Text");
}

void BindMovePage()
{
    const ui::Binder page("/Canvas/pageMove");
    const ui::Binder at = page.Below("Panel");
    pageMove = page.Off();
    pageMove_panel = at();
    // Two nested objects share the name Node: the outer is the scroll view and the inner its
    // content, which also holds the button template.
    pageMove_NodeUpper = at("Node");
    pageMove_Node = at("Node/Node");
    pageMove_Node_eq0 = at.Off("Node/Node/eq0");
    pageMove_button_back = at("button_back");
    pageMove_button_add = at("button_add");
    pageMove_button_del = at("button_del");
    pageMove_button_undo = at.Off("button_undo");
    pageMove_text = at("Text");
}

} // namespace

void BindEditPages()
{
    BindBuildPage();
    BindDeletePage();
    BindMovePage();
}

} // namespace varlist

// Being a member of buttonScript, this function finds handlers such as FinishBuyCell without a
// prefix, though the using line names just varlist.
void buttonScript::WireEditPages()
{
    using namespace varlist;
    // All three panels get the same map blocking and hold handler. The build panel also gets a
    // click handler of its own below.
    for (const scene::Object panel : {pageBuild_panel, pageDelete_panel, pageMove_panel}) {
        AddPointerDownListenerBlockMap(panel);
        ui::OnHold(panel, triggerPanel::SetPanelHold);
    }
    // Back leads to the palette page, not to the main page.
    for (const scene::Object back : {pageBuild_button_back, pageDelete_button_back, pageMove_button_back})
        ui::OnClickOpenPage(back, theGame::PAGE_ADD);

    ui::OnClick(pageBuild_panel, ExpandBuildInfo);
    ui::OnClick(pageBuild_mainimage, SetBuildLvl);
    ui::OnClick(pageBuild_finishbuybutton, FinishBuyCell);
    // The build and delete pages share one toggle for slide mode.
    ui::OnClick(pageBuild_button_slidemode, ToggleSlideMode);
    ui::OnClick(pageDelete_button_slidemode, ToggleSlideMode);
    // Passing true marks this as the delete page's own button, so valuable buildings bring up the
    // question first and the main page opens afterwards.
    ui::OnClick(pageDelete_button_delete, [] { FinishDeleteCell(true); });
    ui::OnClick(pageMove_button_add, eqScript::AddToEQ);
    ui::OnClick(pageMove_button_del, eqScript::DelFromEQ);
    ui::OnClick(pageMove_button_undo, eqScript::UndoDeletedItem);
}
