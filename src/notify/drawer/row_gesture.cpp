#include "notify/drawer/row_gesture.h"

#include "notify/drawer/notification_objects.h"
#include "platform/input.h"
#include "platform/scene/camera.h"

#include <cmath>
#include <utility>

namespace notifyScript {
namespace {

constexpr float LONG_PRESS_SECONDS = 0.5f;
/// Sideways travel that starts a swipe, and the offset beyond which letting go deletes.
constexpr float DragMinimalOffsetAction = 4;
constexpr float DragMinimalOffsetDelete = 18;
/// Vertical travel that gives the press up.
constexpr float DragMaximulYOffset = 0.15f;

bool IsFarEnoughToDelete(scene::Object row)
{
    return std::abs(row.AnchoredPosition().x) > DragMinimalOffsetDelete;
}

/// How far a row moves, in the list's units, when the pointer crosses a share of the screen's width.
float RowTravel(float viewportTravel)
{
    const scene::Object list = varlist::upPanel_notify_content;
    const float canvasTravel = viewportTravel * scene::CANVAS_SIZE.y / 2;
    return list.CanvasToLocal({canvasTravel, 0}).x - list.CanvasToLocal({}).x;
}

} // namespace

void RowGesture::Begin(RowId row, scene::Object object)
{
    End();
    *this = {};
    row_ = row;
    object_ = object;
    heldSeconds_ = 0.0f;
    pointer_ = input::Viewport();
}

std::optional<RowId> RowGesture::Follow(float frameSeconds)
{
    if (!row_)
        return std::nullopt;
    // A warning's row can vanish under the finger.
    if (!input::Held() || !object_) {
        End();
        return std::nullopt;
    }
    if (heldSeconds_ && (*heldSeconds_ += frameSeconds) >= LONG_PRESS_SECONDS) {
        swallowsTap_ = true;
        StopHolding();
        return row_;
    }

    const Vec2 travel = input::Viewport() - std::exchange(pointer_, input::Viewport());
    if (HasTurnedVertical(travel))
        End();
    else
        MoveSideways(travel);
    return std::nullopt;
}

bool RowGesture::HasTurnedVertical(Vec2 travel)
{
    if (listY_)
        return false;
    travelBeforeSwipe_.y += std::abs(travel.y) * scene::camera.size;
    return travelBeforeSwipe_.y > DragMaximulYOffset;
}

void RowGesture::MoveSideways(Vec2 travel)
{
    const float shift = RowTravel(travel.x);
    if (!listY_) {
        travelBeforeSwipe_.x += shift;
        if (std::abs(travelBeforeSwipe_.x) < DragMinimalOffsetAction)
            return;
        listY_ = varlist::upPanel_notify_content.AnchoredPosition().y;
        swallowsTap_ = true;
    }
    varlist::upPanel_notify_content.SetAnchoredY(*listY_);
    object_.SetAnchoredX(object_.AnchoredPosition().x + shift);
    PlaceDeleteIndicator();
}

void RowGesture::PlaceDeleteIndicator() const
{
    const scene::Object indicator = varlist::upPanel_notify_deleteIndicator;
    const G_element* element = FindShownElement(*row_);
    indicator.SetActive(element && !Notify(element->id).preventFromClearing && IsFarEnoughToDelete(object_));

    // It stands at the end that the row has left free.
    const Vec2 rowPlace = object_.AnchoredPosition();
    const float end = (object_.Size().x - indicator.Size().x) / 2;
    indicator.SetAnchoredPosition({rowPlace.x < 0 ? end : -end, rowPlace.y});
    indicator.SetHeight(object_.Size().y);
}

void RowGesture::End()
{
    const std::optional<RowId> row = std::exchange(row_, std::nullopt);
    varlist::upPanel_notify_deleteIndicator.Hide();
    if (!row || !object_)
        return;
    const bool deletes = IsFarEnoughToDelete(object_);
    object_.SetAnchoredX(0);
    if (deletes)
        DeleteElement(*row, false);
}

} // namespace notifyScript
