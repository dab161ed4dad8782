#include "ui/messages/player_text.h"

#include "base/text.h"
#include "base/utf8.h"
#include "help/page/language_choice.h"
#include "ui/objects/screen_objects.h"
#include "ui/sound.h"

#include <utility>

using namespace varlist;

namespace theGame {
namespace {

constexpr int MAX_KEPT_LENGTH = 130;

/// Each ends in a line break.
std::string lines;

} // namespace

void ShowPlayerText(std::string_view text, int seconds, bool error, bool erase)
{
    if (erase || utf8::Length(lines) > MAX_KEPT_LENGTH)
        lines.clear();
    lines.append(text).append("\n");
    mainText.SetText(std::string(base::Trim(lines))); // an empty line at either end would make the plate lopsided
    mainText.SetColor(error ? colors::RED : colors::WHITE);
    mainText.Show();
    playerTextTimer = seconds;
    if (error)
        Sound(soundError);
}

void CountDownPlayerText()
{
    if (playerTextTimer <= 0 || --playerTextTimer > 0)
        return;
    lines.clear();
    mainText.SetText("");
    mainText.Hide();
    // The language list was the text: the player has stopped stepping through it.
    if (std::exchange(buttonScript::setlanguageaftertext, false))
        buttonScript::EventuallySetNextLanguage();
}

} // namespace theGame
