#include "ui/messages/notice.h"

#include "base/numeric.h"
#include "base/utf8.h"
#include "game/effects/board_overlays.h"
#include "game/input/board_press.h"
#include "grid/colors.h"
#include "notify/tutorial/tutorial.h"
#include "notify/tutorial/tutorial_notice.h"
#include "platform/scene/scene.h"
#include "ui/messages/notice_room.h"
#include "ui/messages/notice_wrap.h"
#include "ui/navigation/pages.h"
#include "ui/objects/message_objects.h"
#include "ui/sound.h"

#include <algorithm>
#include <iterator>

using namespace varlist;

namespace theGame {
namespace {

/// Out of sight below the canvas: the box rises from there and sinks back.
constexpr float HIDDEN_Y = -1000;
/// Where the box rests unless that would cover what the player is about to tap.
constexpr float USUAL_Y = -200;
constexpr float SLIDE_STEP = 150;
/// How often, in ticks, the box looks again whether what it must leave free has moved.
constexpr int RECONSIDER_TICKS = 10;
constexpr float GROWTH_PER_CHARACTER = 0.25f;
/// The box slides away during the timer's last second.
constexpr int LEAVING_SECOND = 1;

std::u32string sendPlayerMessageString;
std::size_t typedCharacters = 0;
bool slidingIn = false;
float restingY = USUAL_Y;
/// What was shown when the box last chose its place.
std::uint64_t placedAtHierarchy = 0;

void MoveBoxTowards(float y)
{
    notice.SetY(base::StepTowards(notice.Position().y, y, SLIDE_STEP));
}

/// Rests the box at its usual place, unless it would lie there over what the tutorial's step asks the player to tap
/// or over the places that the wire being drawn can take next; then it finds a place that spares those, and as much
/// as it can of what else the player reads and taps.
void PlaceBox(float top)
{
    const float unitsPerStep = notice.LocalToCanvas({0, 1}).y - notice.LocalToCanvas({0, 0}).y;
    const ui::NoticeFrame frame{.width = notice.SizeDelta().x * unitsPerStep,
                                .height = ui::NoticeHeight(sendPlayerMessageString) * unitsPerStep,
                                .usualTop = USUAL_Y,
                                .top = top};
    std::vector<scene::Rect> keepClear = TutorialNoticeKeepClear();
    std::ranges::copy(AvailableGridConnectionsOnCanvas(), std::back_inserter(keepClear));
    const auto buildings = [] { return IsBoardPage(activePage) ? BuildingsOnCanvas() : std::vector<scene::Rect>(); };
    restingY = ui::NoticeRestingTop(frame, {.keepClear = keepClear, .board = buildings}, notice);
    placedAtHierarchy = scene::HierarchyRevision();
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
    ++noticesSent;
    sendPlayerMessageString = ui::WrapNotice(text);
    typedCharacters = 0;
    slidingIn = true;
    sendPlayerMessageActive = true;
    sendPlayerMessageTimer = seconds + 1 + LEAVING_SECOND; // the running second is partly over

    noticeText.SetText("");
    notice.SetHeight(ui::NoticeHeight({}));
    notice.SetColor(error ? color_red_great : color_blue_great);
    const bool shown = notice.Active() && notice.Position().y > HIDDEN_Y;
    notice.Show();
    PlaceBox(shown ? restingY : USUAL_Y);
    if (!shown)
        notice.SetY(HIDDEN_Y);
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
    const bool leaving = !slidingIn && !sendPlayerMessageActive && sendPlayerMessageTimer == LEAVING_SECOND;
    const bool changed = tick % RECONSIDER_TICKS == 0 || scene::HierarchyRevision() != placedAtHierarchy;
    if (notice.Active() && !slidingIn && !leaving && changed) {
        // It moves at once rather than slide across what it makes way for.
        PlaceBox(restingY);
        notice.SetY(restingY);
    }
    if (slidingIn) {
        slidingIn = notice.Position().y != restingY;
        MoveBoxTowards(restingY);
    } else if (leaving) {
        MoveBoxTowards(HIDDEN_Y);
    } else if (sendPlayerMessageActive && tick % 2 == 0) {
        TypeNextCharacter();
    }
}

void SendNoticeAway()
{
    if (!notice.Active() || sendPlayerMessageTimer <= 0)
        return;
    sendPlayerMessageTimer = LEAVING_SECOND;
    sendPlayerMessageActive = false;
    slidingIn = false;
}

void CountDownNotice()
{
    if (TutorialNoticeOutlived())
        return SendNoticeAway();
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
