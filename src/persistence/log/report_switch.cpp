/*
 * Flips the stored report preference and redraws the button from it, asking ReportsAreUploaded so
 * that the label follows the same test as the log.
 */
#include "persistence/log/report_switch.h"

#include "help/page/help_page_objects.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "ui/sound.h"

namespace networkScript {

void ShowRateWindow()
{
    // The preference is set when the reports are off.
    theGame::Prefs_SetBool("reportbugs", !theGame::Prefs_GetBool("reportbugs"));
    // Must follow the flip, because the label is built from the stored value.
    UpdateRateButton();
    theGame::Sound(varlist::soundSelect1);
}

void UpdateRateButton()
{
    varlist::pageHelp_ratebutton_text.SetText(std::string("Automatically send bug reports:\n") +
                                              (theGame::ReportsAreUploaded() ? "YES" : "<color=red>NO</color>"));
}

} // namespace networkScript
