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

/// Frames whose rasters stay beyond the room: a second and a half at the full rate, which outlasts a panel that flips
/// its colour once a second.
constexpr std::uint64_t RECENT_FRAMES = 90;

/// What the rasters of recent frames may take beyond the room: six screens, and no less than 48 MB. The full board on
/// a portrait screen of 1080 x 1920 needs about 36 MB, the world atlas there about 28 MB.
std::size_t FrameCeilingFor(host::PixelSize screen)
{
    constexpr std::size_t SCREENS = 6;
    return std::max<std::size_t>(SCREENS * PictureBytes(screen), 48 << 20);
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
    rasters_.KeepFramesUpTo(RECENT_FRAMES, FrameCeilingFor(screen));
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
