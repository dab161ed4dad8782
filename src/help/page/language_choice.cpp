/*
 * Separates choosing a language from loading it. SetNextLanguage moves tempLANG one place on,
 * shows the neighbouring names and sets setlanguageaftertext; EventuallySetNextLanguage later
 * compares tempLANG with LANGUAGE and loads the new one behind a curtain. Places count along the
 * alphabetical list LFN_i, while tempLANG and LANGUAGE hold the language numbers stored in it.
 */
#include "help/page/language_choice.h"

#include "base/numeric.h"
#include "base/text.h"
#include "game/loop/curtain.h"
#include "help/page/save_slot_panel.h"
#include "pages/top_panel/panel_slide.h"
#include "platform/clocks.h"
#include "ui/format.h"
#include "ui/lang/languages.h"
#include "ui/main_screen.h"
#include "ui/messages/notice.h"
#include "ui/messages/player_text.h"
#include "ui/objects/screen_objects.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <vector>

namespace buttonScript {
namespace {

using namespace varlist;

/// The languages in the alphabetical order of their own names, from Čeština to Українська.
constexpr std::array<int, LANGS_MAX> LFN_i{9, 3, 2, 5, 4, 7, 8, 0, 6, 1, 10};

/// Names shown on either side of the chosen one.
constexpr int LIST_REACH = 3;
constexpr int LIST_SECONDS = 3;
constexpr int NOTICE_SECONDS = 4;
constexpr double CHARACTERS_PER_KB = 1024;

int LanguageAt(int place)
{
    // Wraps at both ends: with eleven languages, place -1 gives the last entry, 10, and place 11
    // the first, 9.
    return LFN_i[base::FloorModulo(place, LANGS_MAX)];
}

std::string ListAround(int place)
{
    std::vector<std::string> lines;
    // Seven lines with the chosen name in the middle; near either end the list goes on from the
    // other one.
    for (int offset = -LIST_REACH; offset <= LIST_REACH; ++offset) {
        const std::string name(LANGS_FULL_NAME[LanguageAt(place + offset)]);
        lines.push_back(offset == 0 ? "<color=orange>> " + name + " <</color>" : name);
    }
    return base::Join(lines, "\n");
}

/// Drops the curtain, whose fade brings the controls back.
void DropCurtain()
{
    background.Show();
    theGame::background_fade = theGame::CURTAIN_FADE_TICKS;
    pageAdd_openbutton.Hide();
    theGame::EnableSideButtons(false);
    backgroundsidebuttons.Hide();
    theGame::Crosshair(false);
    theGame::SetPageMainInfoBarAbove();
    // The empty text takes the language list off the main text line.
    theGame::ShowPlayerText("", 1, false, true);
}

} // namespace

void SetNextLanguage()
{
    const auto current = std::ranges::find(LFN_i, tempLANG);
    // A language that is not in the list, such as the initial -1, starts at place 0. Language 3
    // stands at place 1, so the next is place 2, language 2.
    const int place = current == LFN_i.end() ? 0 : static_cast<int>(current - LFN_i.begin()) + 1;
    tempLANG = LanguageAt(place);
    theGame::ShowPlayerText(ListAround(place), LIST_SECONDS, false, true);
    setlanguageaftertext = true;
    theGame::Sound(soundSelect1);
}

void EventuallySetNextLanguage()
{
    // Ends here when the taps came round to the language in use, or when ValidLanguage would
    // replace the number by another.
    if (tempLANG == LANGUAGE || tempLANG != ValidLanguage(tempLANG))
        return;
    // Taken before the load, because the notice reports the seconds that passed.
    const double start = clocks::RealTime();
    SET_LANGUAGE(tempLANG);
    UpdateSaveSlotRows();
    DropCurtain();
    theGame::SendPlayerMessage(fmt::format("{}\n[ {}.{} ]       \n{} KB       \n{}s", LANGS_FULL_NAME[LANGUAGE],
                                           LANGUAGE, LANGS[LANGUAGE],
                                           theGame::FormatDecimal(loadedLanguageSize / CHARACTERS_PER_KB, 1),
                                           theGame::FormatDecimal(clocks::RealTime() - start, 2)),
                               NOTICE_SECONDS, false);
    theGame::EraseLeftLanguages();
}

} // namespace buttonScript
