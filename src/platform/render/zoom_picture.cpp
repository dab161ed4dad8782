#include "platform/render/zoom_picture.h"

#include "platform/scene/camera.h"

namespace render {
namespace {

/// Frames after a zoom during which its picture waits for the underlay of a fade to take it over.
constexpr int ZOOM_PICTURE_FRAMES = 10;

/// Maps the pixels of a picture of the board drawn through `from` to those of the board drawn through `to`.
scene::Transform Restretch(const scene::Transform& from, const scene::Transform& to)
{
    return to * from.Inverse();
}

/// Whether a picture of the screen's size, mapped to the screen by `to`, leaves no pixel of it uncovered.
bool FillsScreen(const scene::Transform& to, host::PixelSize size)
{
    constexpr float SLACK = 1; // a picture's edge pixels reach on
    const auto [width, height] = std::pair(static_cast<float>(size.width), static_cast<float>(size.height));
    const scene::Rect shown = to.Bounds({{0, 0}, {width, height}});
    return to.xAxis.y == 0 && shown.min.x <= SLACK && shown.min.y <= SLACK && shown.max.x >= width - SLACK &&
           shown.max.y >= height - SLACK;
}

scene::Transform BoardNow(host::PixelSize screen)
{
    return BoardToPixels(screen, scene::camera.size, scene::camera.position);
}

} // namespace

bool ZoomPicture::Follow(const Flattener& flattener, std::span<const DisplayItem> next, bool zooming)
{
    stretch_ = Take(flattener, next, zooming);
    return Stretching();
}

bool ZoomPicture::StopsShort(bool zooming)
{
    if (!Stretching() || zooming)
        return false;
    stretch_ = Stretch::None;
    return true;
}

ZoomPicture::Stretch ZoomPicture::Take(const Flattener& flattener, std::span<const DisplayItem> next, bool zooming)
{
    const float target = scene::camera.easingTo;
    const scene::Transform board = BoardNow(screen_);
    const bool easing = target > 0 && zooming;
    if (easing) {
        const scene::Transform end = BoardToPixels(screen_, target, scene::camera.position);
        if (picture_ && !(picture_->toPixels == end))
            LetGo();
        // It takes its room from the rasters, which keep at least a screen of it: while it lasts, they need to hold
        // little more than the board at the end.
        if (!picture_ && FillsScreen(Restretch(end, board), screen_) &&
            2 * taken_.Room().Screen() + taken_.Room().Taken() <= taken_.Room().Total()) {
            picture_.emplace(Picture{end, NewPicture(screen_.width, screen_.height)});
            picture_->damage.Add({0, 0, screen_.width, screen_.height});
            taken_.Take(taken_.Room().Screen());
        }
    }
    if (!picture_)
        return Stretch::None;
    // The frame that ends the zoom shows the picture as it is, brought up to date as every frame of the zoom.
    const bool ended = stretched_ && picture_->toPixels == board;
    if (easing || ended) {
        BuildBoardList(screen_, picture_->toPixels, ending_);
        picture_->damage.AddDifferences(picture_->items, ending_);
        std::swap(picture_->items, ending_);
    }
    if (ended && std::ranges::equal(next.first(flattener.BoardItems()), picture_->items))
        return Stretch::Exactly;
    if (easing && FillsScreen(Restretch(picture_->toPixels, board), screen_))
        return Stretch::Approximately;
    if (easing || ++picture_->framesUnused > ZOOM_PICTURE_FRAMES)
        LetGo();
    return Stretch::None;
}

bool ZoomPicture::Paint(Brushes& brushes)
{
    Repaint(picture_->surface.get(), picture_->items, picture_->damage, brushes, false);
    return picture_->damage.Empty();
}

std::pair<cairo_surface_t*, scene::Transform> ZoomPicture::Shown()
{
    stretched_ = stretch_ == Stretch::Approximately || !picture_->damage.Empty();
    return {picture_->surface.get(), Restretch(picture_->toPixels, BoardNow(screen_))};
}

std::optional<ZoomPicture::Painted> ZoomPicture::HandOver(std::span<const DisplayItem> under, std::size_t boardItems)
{
    std::optional<Painted> painted;
    if (picture_ && picture_->damage.Empty() && boardItems <= under.size() &&
        std::ranges::equal(under.first(boardItems), picture_->items))
        painted.emplace(Painted{std::move(picture_->surface), std::move(picture_->items)});
    LetGo();
    return painted;
}

void ZoomPicture::LetGo()
{
    taken_.GiveBack(taken_.Bytes());
    picture_.reset();
}

} // namespace render
