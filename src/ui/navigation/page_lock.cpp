/*
 * Keeps a popped page's back button disabled for a countdown of 3 calls, holding one button at a
 * time.
 */
#include "ui/navigation/page_lock.h"

namespace theGame {
namespace {

void ReleaseBackButton()
{
    if (popPageCooldownDisabledNode)
        popPageCooldownDisabledNode.SetInteractable(true);
    popPageCooldownDisabledNode = {};
}

} // namespace

void LockPoppedPage(scene::Object backButton)
{
    // Frees the button of an earlier lock first; once its handle is overwritten, nothing here
    // could enable it again.
    ReleaseBackButton();
    popPageCooldown = POP_PAGE_COOLDOWN;
    popPageCooldownDisabledNode = backButton;
    backButton.SetInteractable(false);
}

void CountDownPopPageCooldown()
{
    if (popPageCooldown > 0 && --popPageCooldown == 0)
        ReleaseBackButton();
}

bool IsPoppedPageLocked()
{
    // A hidden back button does not count as a lock, even while the countdown runs.
    return popPageCooldown > 0 && popPageCooldownDisabledNode && popPageCooldownDisabledNode.Active();
}

} // namespace theGame
