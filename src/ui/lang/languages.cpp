/*
 * Changes the language in a fixed order: a checked index, then the load, then the rebuilds. The
 * captions are read from the loaded tables at that moment, so a rebuild placed before the load
 * would show the old words.
 */
#include "ui/lang/languages.h"

#include "game/loop/frame_loop.h"
#include "help/page/help_page_objects.h"
#include "help/page/help_topics.h"
#include "help/page/language_choice.h"
#include "help/page/statistics.h"
#include "pages/palette/palette.h"
#include "pages/store/manager_store.h"
#include "ui/lang/scene_captions.h"

namespace varlist {
namespace {

/// The statistics and an open topic would keep their old wording.
void ReturnToHelpTopics()
{
    if (buttonScript::pageHelp_state)
        buttonScript::SetHelpStatsButton();
    buttonScript::SelectHelpContentButton(buttonScript::HELP_TOPIC_NONE);
}

} // namespace

void SET_LANGUAGE(int lang)
{
    // An index outside 0 to 10 becomes 2, which keeps `LANGS[LANGUAGE]` below in range.
    LANGUAGE = ValidLanguage(lang);
    LoadLanguage(LANGUAGE);
    pageHelp_button_language_text.SetText(std::string(LANGS[LANGUAGE]));
    buttonScript::tempLANG = LANGUAGE;

    theGame::BuildAddPage();
    theGame::BuildManagerPage(true);
    theGame::BuildHelpContentButtons();
    theGame::FillSceneCaptions();
    languageUpdate = true;
    if (theGame::loaded)
        ReturnToHelpTopics();
}

} // namespace varlist
