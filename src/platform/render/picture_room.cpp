#include "platform/render/picture_room.h"

#include <algorithm>

namespace render {
namespace {

/// Room for the rasters of two and a half screens of pixels: a full screen of the full board takes a little over two.
/// A zoom keeps the rasters of one size of each picture at a time.
std::size_t RoomFor(host::PixelSize screen)
{
    constexpr std::size_t HALF_SCREENS = 5;
    return std::clamp<std::size_t>(HALF_SCREENS * PictureBytes(screen) / 2, 12 << 20, 32 << 20);
}

} // namespace

std::size_t PictureBytes(host::PixelSize size)
{
    constexpr std::size_t BYTES_PER_PIXEL = 4;
    return BYTES_PER_PIXEL * static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
}

std::size_t PictureBytes(const PixelRect& place)
{
    return PictureBytes(host::PixelSize{place.Width(), place.Height()});
}

PictureRoom::PictureRoom(host::PixelSize screen)
    : total_(RoomFor(screen)), screen_(PictureBytes(screen)), rasters_(total_)
{
}

void PictureRoom::Take(std::size_t bytes)
{
    taken_ += bytes;
    rasters_.SetLimit(total_ - std::min(taken_, total_));
}

void PictureRoom::GiveBack(std::size_t bytes)
{
    taken_ -= std::min(bytes, taken_);
    rasters_.SetLimit(total_ - std::min(taken_, total_));
}

} // namespace render
