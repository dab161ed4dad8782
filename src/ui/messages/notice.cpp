#include "ui/messages/notice.h"

#include "base/utf8.h"
#include "game/input/board_press.h"
#include "grid/colors.h"
#include "notify/tutorial/tutorial.h"
#include "ui/messages/notice_wrap.h"
#include "ui/objects/message_objects.h"
#include "ui/sound.h"

#include <algorithm>

using namespace varlist;

namespace theGame {
namespace {

constexpr float HIDDEN_Y = -1000;
constexpr float SHOWN_Y = -200;
constexpr float SLIDE_STEP = 150;
constexpr float GROWTH_PER_CHARACTER = 0.25f;
/// The box slides away during the timer's last second.
constexpr int LEAVING_SECOND = 1;

std::u32string sendPlayerMessageString;
std::size_t typedCharacters = 0;
bool slidingIn = false;

void MoveBox(float distance)
{
    notice.SetY(std::clamp(notice.Position().y + distance, HIDDEN_Y, SHOWN_Y));
}

void TypeNextCharacter()
{
    const auto typed = std::u32string_view(sendPlayerMessageString).substr(0, ++typedCharacters);
    noticeText.SetText(utf8::Encode(typed));
    sendPlayerMessageActive = typedCharacters < sendPlayerMessageString.size();
    const float fullHeight = ui::NoticeHeight(sendPlayerMessageString);
    // The box grows with each character; lines too short to grow it a line's worth leave it short until the end.
    const float height = sendPlayerMessageActive ? notice.SizeDelta().y + GROWTH_PER_CHARACTER : fullHeight;
    notice.SetHeight(std::clamp(height, ui::NoticeHeight({}), fullHeight));
}

} // namespace

void SendPlayerMessage(std::string_view text, int seconds, bool error)
{
    sendPlayerMessageString = ui::WrapNotice(text);
    typedCharacters = 0;
    slidingIn = true;
    sendPlayerMessageActive = true;
    sendPlayerMessageTimer = seconds + 1 + LEAVING_SECOND; // the running second is partly over

    noticeText.SetText("");
    notice.SetHeight(ui::NoticeHeight({}));
    notice.SetColor(error ? color_red_great : color_blue_great);
    notice.Show();
    if (error)
        Sound(soundError);
}

void DiscardNotice()
{
    sendPlayerMessageTimer = 0;
    sendPlayerMessageActive = false;
    slidingIn = false;
    notice.Hide();
    notice.SetY(HIDDEN_Y);
}

void StepNotice(int tick)
{
    if (slidingIn) {
        slidingIn = notice.Position().y < SHOWN_Y;
        MoveBox(SLIDE_STEP);
    } else if (sendPlayerMessageActive) {
        if (tick % 2 == 0)
            TypeNextCharacter();
    } else if (sendPlayerMessageTimer == LEAVING_SECOND) {
        MoveBox(-SLIDE_STEP);
    }
}

void CountDownNotice()
{
    if (sendPlayerMessageTimer <= 0 || sendPlayerMessageActive || --sendPlayerMessageTimer > 0)
        return;
    DiscardNotice();
    TutorialNoticeClosed();
}

} // namespace theGame

void buttonScript::CloseNotice()
{
    using namespace theGame;
    if (!notice.Active())
        return;
    triggerignoreframe = true;
    sendPlayerMessageTimer = LEAVING_SECOND;
    sendPlayerMessageActive = false;
    slidingIn = false;
    Sound(soundSelect2);
    DeClick();
}
