/*
 * Slides a caption across the screen when a quest is completed. AnnounceCompletedQuest either
 * starts the banner at once or leaves a debt that PlayOwedQuestBanner settles later. Once started,
 * it moves only through StepQuestBanner, which advances one phase at a time: in, out, then idle
 * with the object hidden. BindQuestBanner has to have filled the two scene objects before a banner
 * plays.
 */
#include "notify/quests/quest_banner.h"

#include "game/loop/curtain.h"
#include "game/loop/frame_loop.h"
#include "grid/timer/second_timer.h"
#include "platform/scene/widgets.h"
#include "ui/objects/binder.h"
#include "ui/sound.h"

#include <utility>

void varlist::BindQuestBanner()
{
    const ui::Binder at("/Canvas/questCompleted");
    questCompleted = at.Off();
    questCompleted_TextTransform = at("Text");
}

namespace notifyScript {
namespace {

// The caption eases in from the right, all but stops in the middle, and leaves to the left.
constexpr float OFF_SCREEN_X = 800;
// Each easing step takes off 8.7 % of the remaining distance, so x nears 0 without arriving; this
// threshold ends the approach. From 800 the first steps give about 730.4 and 666.9.
constexpr float CENTRED_X = 0.25f;
constexpr float FADING_X = -700;
// Has to stay above -800, the point that the slide-out tends to, or the caption could creep on
// without ever being hidden.
constexpr float GONE_X = -795;
constexpr float EASING = 0.087f;
constexpr float FADE_PER_TICK = 0.035f;

enum class Banner { Idle, SlidingIn, SlidingOut };

Banner questCompletedTrigger = Banner::Idle;
bool playCompletedQuestDemoAfterLoad = false;

void PlayCompletedQuestDemo()
{
    theGame::Sound(varlist::soundIntro);
    varlist::questCompleted.Show();
    varlist::questCompleted.Group().alpha = 1;
    varlist::questCompleted_TextTransform.SetX(OFF_SCREEN_X);
    questCompletedTrigger = Banner::SlidingIn;
}

void SlideIn(scene::Object caption)
{
    const float x = caption.Position().x;
    if (x > CENTRED_X)
        caption.SetX(x - x * EASING);
    else
        questCompletedTrigger = Banner::SlidingOut;
}

void SlideOut(scene::Object caption)
{
    const float x = caption.Position().x;
    if (x < FADING_X) {
        scene::Group& group = varlist::questCompleted.Group();
        group.alpha = group.alpha - FADE_PER_TICK;
    }
    if (x > GONE_X) {
        caption.SetX(x + (-OFF_SCREEN_X - x) * EASING);
    } else {
        questCompletedTrigger = Banner::Idle;
        varlist::questCompleted.Hide();
    }
}

} // namespace

void AnnounceCompletedQuest()
{
    // The debt is a single flag, so several quests completed behind the curtain share one banner.
    if (theGame::loaded && theGame::GlobalTimer_firstframe && theGame::background_fade <= theGame::CURTAIN_FADE_TICKS)
        PlayCompletedQuestDemo();
    else
        playCompletedQuestDemoAfterLoad = true;
}

void PlayOwedQuestBanner()
{
    if (std::exchange(playCompletedQuestDemoAfterLoad, false))
        PlayCompletedQuestDemo();
}

void StepQuestBanner()
{
    if (questCompletedTrigger == Banner::SlidingIn)
        SlideIn(varlist::questCompleted_TextTransform);
    else if (questCompletedTrigger == Banner::SlidingOut)
        SlideOut(varlist::questCompleted_TextTransform);
}

} // namespace notifyScript
