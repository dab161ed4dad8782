/*
 * Animates the maintenance panel's info box, two pop effects, the selection border and a walking
 * figure. Callers set a target or a starting scale, and StepAnimations moves everything a little
 * towards rest on each call. WalkerStep runs on its own.
 */
#include "notify/maintenance/maintenance_animations.h"

#include "notify/maintenance/maintenance_objects.h"
#include "notify/motion.h"

#include <algorithm>
#include <optional>

using namespace varlist;

namespace maintenanceScript {
namespace {

constexpr float UNROLL_SPEED = 1.5f;

constexpr float MODULE_CLEAR_BACKGROUND_SCALE = 0.5f;
constexpr float MODULE_EMPLOYEE_IMAGE_SCALE = 1.0f;
constexpr float EMPLOYEE_POP_SCALE = 0.4f;
constexpr float POP_SHARE = 0.15f;
constexpr float POP_SNAP = 0.1f;

constexpr float BORDER_SHARE = 0.25f;
constexpr float BORDER_SNAP = 0.2f;

constexpr float WALK_START = 62.5f;
constexpr float WALK_END = -39;
constexpr float WALK_SPEED = 1;

float moduleInfoTargetHeight = 0;
// Empty until the first MoveBorderTo; StepBorder does nothing before that.
std::optional<Vec2> borderTarget;

void StepModuleInfo()
{
    const float height = upPanel_maintenance_moduleinfo.SizeDelta().y;
    // Moves at most 1.5 per step and lands exactly: from 10 towards 100 it goes to 11.5, towards
    // 11 straight to 11.
    upPanel_maintenance_moduleinfo.SetHeight(
        std::clamp(moduleInfoTargetHeight, height - UNROLL_SPEED, height + UNROLL_SPEED));
}

void StepPop(scene::Object object, float restScale)
{
    object.SetScale(motion::Ease(object.Scale().x, restScale, POP_SHARE, POP_SNAP));
}

void StepBorder()
{
    if (!borderTarget)
        return;
    Vec2 place = upPanel_maintenance_module_border.AnchoredPosition();
    // Tested before y moves, so the border travels vertically first and sideways only once it is
    // level with the target.
    const bool inRow = std::abs(place.y - borderTarget->y) < BORDER_SNAP;
    place.y = motion::Ease(place.y, borderTarget->y, BORDER_SHARE, BORDER_SNAP);
    if (inRow)
        place.x = motion::Ease(place.x, borderTarget->x, BORDER_SHARE, BORDER_SNAP);
    upPanel_maintenance_module_border.SetAnchoredPosition(place);
}

} // namespace

void UnrollModuleInfo(float height)
{
    upPanel_maintenance_moduleinfo.SetHeight(0);
    moduleInfoTargetHeight = height;
}

void RollUpModuleInfo()
{
    moduleInfoTargetHeight = 0;
}

void MoveBorderTo(scene::Object button)
{
    const scene::Object border = upPanel_maintenance_module_border;
    const Vec2 destination = button.AnchoredPosition();
    // A visible border first jumps to the end of its previous move, so an interrupted move starts
    // from a button. A hidden one appears at its destination.
    border.SetAnchoredPosition(border.Active() ? borderTarget.value_or(destination) : destination);
    border.Show();
    borderTarget = destination;
}

void clearbackgroundscale()
{
    if (upPanel_maintenance_clearBackground.Active())
        upPanel_maintenance_clearBackground.SetScale(0);
}

void employeeimagescale()
{
    // Only sets the small start; StepPop brings the image back to full size.
    upPanel_maintenance_employee_Image.SetScale(EMPLOYEE_POP_SCALE);
}

void StepAnimations()
{
    StepModuleInfo();
    StepPop(upPanel_maintenance_clearBackground, MODULE_CLEAR_BACKGROUND_SCALE);
    StepPop(upPanel_maintenance_employee_Image, MODULE_EMPLOYEE_IMAGE_SCALE);
    StepBorder();
}

void WalkerStep()
{
    if (!walker.Active())
        return;
    const float x = walker.Position().x - WALK_SPEED;
    // From 62.5 the walker gets to -38.5 in 101 steps; the next would pass -39, so it starts over.
    walker.SetX(x <= WALK_END ? WALK_START : x);
}

} // namespace maintenanceScript
