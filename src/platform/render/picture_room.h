// The memory that the rasters share with the pictures of the screen that the renderer keeps.
//
// Made with the renderer, for its screen's size: two and a half screens, from 12 to 32 MB. The rasters have what the
// pictures under small places and that of a zoom's end leave them; those take their room when they are made and give
// it back when they go. What the last 90 frames painted from stays beyond the room, up to six screens in all and at
// least 48 MB, so that a frame that needs more, as the world atlas does, still finishes; it goes once no frame
// used it for that long.
#pragma once

#include "platform/host.h"
#include "platform/render/pixel_rect.h"
#include "platform/render/raster_cache.h"

namespace render {

/// The bytes of a picture of that many pixels.
std::size_t PictureBytes(host::PixelSize size);
std::size_t PictureBytes(const PixelRect& place);

class PictureRoom {
public:
    explicit PictureRoom(host::PixelSize screen);

    RasterCache& Rasters() { return rasters_; }
    const RasterCache& Rasters() const { return rasters_; }
    /// All of it.
    std::size_t Total() const { return total_; }
    /// What the pictures of the screen took from it.
    std::size_t Taken() const { return taken_; }
    /// A picture of the whole screen.
    std::size_t Screen() const { return screen_; }

    /// Takes room from the rasters for a picture, which let the least recently used go.
    void Take(std::size_t bytes);
    void GiveBack(std::size_t bytes);

private:
    std::size_t total_;
    std::size_t screen_;
    std::size_t taken_ = 0;
    RasterCache rasters_;
};

/// What one kind of picture took from the room, given back when it goes.
class RoomTaken {
public:
    explicit RoomTaken(PictureRoom& room) : room_(room) {}
    RoomTaken(const RoomTaken&) = delete;
    RoomTaken& operator=(const RoomTaken&) = delete;
    ~RoomTaken() { GiveBack(bytes_); }

    const PictureRoom& Room() const { return room_; }
    std::size_t Bytes() const { return bytes_; }
    void Take(std::size_t bytes)
    {
        bytes_ += bytes;
        room_.Take(bytes);
    }
    void GiveBack(std::size_t bytes)
    {
        bytes_ -= bytes;
        room_.GiveBack(bytes);
    }

private:
    PictureRoom& room_;
    std::size_t bytes_ = 0;
};

} // namespace render
