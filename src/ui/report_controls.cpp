/*
 * Opens a waiting report, steps through its tips and explains its fields. Stepping only raises
 * `lastTip`; loading brings it back into range before using it as an index, so the wrap lives in
 * one place.
 */
#include "ui/report_controls.h"

#include "grid/catchup/catch_up.h"
#include "grid/report/report_page.h"
#include "ui/lang/tables.h"
#include "ui/messages/notice.h"
#include "ui/messages/pop_up.h"
#include "ui/navigation/pages.h"
#include "ui/objects/top_panel_frame_objects.h"
#include "ui/sound.h"

using namespace theGame;
using namespace varlist;

namespace buttonScript {
namespace {

// Field 0 reads text 130 and field 11 text 141, so the twelve must follow the help text 129 in
// field order.
constexpr int G_LANG_FIRST_REPORT_FIELD = 130;
constexpr int DESCRIPTION_SECONDS = 4;

} // namespace

void ShowReport()
{
    if (!show_report_page || activePage != PAGE_MAIN)
        return;
    SetPage(PAGE_REPORT);
    show_report_page = false;
    upPanel_button_report.Hide();
}

void PageReportNextTip()
{
    ++lastTip;
    PageReportLoadTip();
}

void PageReportLoadTip()
{
    if (lastTip < 0 || lastTip >= G_LANG_TIPS.Size())
        lastTip = 0;
    pageReport_Text.SetText(G_LANG_TIPS[lastTip]);
}

void ShowReportDesc(int idx)
{
    Sound(soundSelect1);
    if (idx == REPORT_DESC_HELP)
        TogglePopUpText(G_LANG[G_LANG_REPORT_HELP]);
    else
        SendPlayerMessage(G_LANG[G_LANG_FIRST_REPORT_FIELD + idx], DESCRIPTION_SECONDS, false);
}

} // namespace buttonScript
