/*
 * Keeps the build page's texts, pictures and finish button in step with the selected type, level
 * and count, which the caller must set first. The description panel works in two stages:
 * ExpandBuildInfo only records the direction of the slide, and StepBuildInfoSlide moves the page
 * on later ticks until it arrives.
 */
#include "game/edit/build_page.h"

#include "base/numeric.h"
#include "game/edit/build_purchase.h"
#include "game/edit/build_selection.h"
#include "game/edit/edit_page_objects.h"
#include "game/input/board_press.h"
#include "grid/cell_sprites.h"
#include "grid/cell_types.h"
#include "grid/colors.h"
#include "grid/economy/money.h"
#include "grid/power/wires.h"
#include "notify/tutorial/tutorial.h"
#include "ui/format.h"
#include "ui/lang/tables.h"
#include "ui/navigation/pages.h"
#include "ui/navigation/slides.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <algorithm>

using namespace varlist;

namespace theGame {

void ShowBuildSelection()
{
    ShowBuildLevel();
    pageBuild_maintext.SetText("");
    pageBuild_finishbuybutton.Hide();
    pageBuild_panel_name.SetText(CellTypeName[buycelltype_id]);
    pageBuild_panel_info.SetText(CellTypeDesc[buycelltype_id]);
}

void ShowBuildLevel()
{
    // The wire borrows the tower's picture in blue. Other types set white again, or the tint would
    // stay after a wire.
    const bool wire = buycelltype_id == CELL_TYPE_WIRE;
    const Picture picture =
        wire ? GetCellTypeSprite(CELL_TYPE_TOWER) : GetCellTypeSpriteByLevel(0, 0, buycelltype_lvl, buycelltype_id);
    for (const scene::Object image : {pageBuild_mainimage, pageBuild_panel_picture}) {
        image.SetSprite(picture);
        image.SetColor(wire ? color_blue4 : colors::WHITE);
    }
}

void ShowBuildCount()
{
    // A wire shows its length against the limit and leaves the finish button alone. Three
    // buildings show "x3" and the price of all three; at zero both text and button go.
    if (buycelltype_id == CELL_TYPE_WIRE) {
        pageBuild_maintext.SetText(fmt::format("{}/{}", buycelltype_count, WIRE_MAX_LENGTH));
    } else if (buycelltype_count > 0) {
        pageBuild_maintext.SetText(fmt::format("x{}", buycelltype_count));
        ShowFinishButton(FormatPrice(GetPurchasePrice(), true));
    } else {
        pageBuild_maintext.SetText("");
        pageBuild_finishbuybutton.Hide();
    }
}

void ShowFinishButton(const std::string& text)
{
    pageBuild_finishbuybutton_text.SetText(text);
    pageBuild_finishbuybutton_backtext.SetText(text);
    TintFinishButton();
    pageBuild_finishbuybutton.Show();
}

void TintFinishButton()
{
    // The price is worked out anew on each call, and cash equal to the price counts as enough.
    pageBuild_finishbuybutton_text.SetColor(playerCash >= GetPurchasePrice() ? color_green_cash : color_black_alpha);
}

} // namespace theGame

namespace buttonScript {
namespace {

// The page's anchored height with the description out of sight and in view.
constexpr float pagebuildinfo_posy_min = 100;
constexpr float pagebuildinfo_posy_max = 743;
constexpr float SLIDE_STEP = 75;

} // namespace

void ExpandBuildInfo()
{
    using namespace theGame;
    triggerignoreframe = true;
    if (activePage != PAGE_BUILD)
        return;
    // The choice follows the recorded state and not the page's position, so a tap in mid-slide
    // turns it round.
    const bool opening = moveBuildInfoPageState == 0;
    moveBuildInfoPageState = opening ? 1 : 0;
    triggermoveBuildInfoPage = opening ? SLIDE_IN : SLIDE_OUT;
    Sound(opening ? soundSelect1 : soundSelect2);

    const scene::Object arrow = pageBuild_image2_text;
    arrow.SetRotation(opening ? 180 : 0);
    // The height is mirrored, not set: 12 becomes -12, and the next toggle brings back 12.
    arrow.SetPosition({0, -arrow.Position().y});
    arrow.SetColor(colors::WHITE);
    pageBuild_image2_text_opened = true;
    CheckTutorial(opening ? TUTORIAL_OPEN_DESCRIPTION : TUTORIAL_CLOSE_DESCRIPTION);
}

void StepBuildInfoSlide()
{
    if (triggermoveBuildInfoPage == SLIDE_IDLE)
        return;
    const float target = triggermoveBuildInfoPage == SLIDE_IN ? pagebuildinfo_posy_max : pagebuildinfo_posy_min;
    const float now = pageBuild.AnchoredPosition().y;
    const float next = base::StepTowards(now, target, SLIDE_STEP);
    pageBuild.SetAnchoredY(next);
    // The slide ends only on an exact match, so the last short step must land on the target
    // itself. Opening from 100, eight steps of 75 reach 700 and the ninth has 43 left.
    if (next == target)
        triggermoveBuildInfoPage = SLIDE_IDLE;
}

} // namespace buttonScript
