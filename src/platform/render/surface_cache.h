// Rasters kept by key, of which the least recently used go when they pass a byte limit.
#pragma once

#include "platform/render/handles.h"

#include <cstdint>
#include <list>
#include <optional>
#include <unordered_map>

namespace render {

template <typename Key, typename Hash>
class SurfaceCache {
public:
    explicit SurfaceCache(std::size_t byteLimit) : byteLimit_(byteLimit) {}

    bool Contains(const Key& key) const { return index_.contains(key); }

    /// Lets the least recently used go until the rest fits the new limit.
    void SetLimit(std::size_t byteLimit)
    {
        byteLimit_ = byteLimit;
        TrimTo(byteLimit, ceiling_);
    }

    /// Keeps what the last `frames` frames used beyond the limit, up to `ceiling` bytes in all: a frame that needs
    /// more than the limit holds would otherwise drive out, with each new raster, one that it paints too, and never
    /// finish, and frames that take turns with what they show would drive out each other's. None is kept so by
    /// default.
    void KeepFramesUpTo(std::uint64_t frames, std::size_t ceiling)
    {
        keptFrames_ = frames;
        ceiling_ = ceiling;
    }
    /// Begins a frame: what no recent frame used makes room, down to the limit.
    void BeginFrame()
    {
        ++frame_;
        TrimTo(byteLimit_, ceiling_);
    }

    /// Nothing when the key is not at hand; a null surface when its raster has no ink.
    std::optional<cairo_surface_t*> Find(const Key& key)
    {
        const auto found = index_.find(key);
        if (found == index_.end())
            return std::nullopt;
        entries_.splice(entries_.begin(), entries_, found->second);
        found->second->usedIn = frame_;
        return found->second->surface.get();
    }

    /// Makes room for the surface by dropping the least recently used; valid until the next call.
    cairo_surface_t* Keep(const Key& key, Surface surface)
    {
        constexpr std::size_t ENTRY_OVERHEAD = 512;
        const std::size_t bytes = ENTRY_OVERHEAD + (surface ? SurfaceBytes(surface.get()) : 0);
        TrimTo(byteLimit_ - std::min(bytes, byteLimit_), ceiling_ - std::min(bytes, ceiling_));
        entries_.push_front({key, std::move(surface), bytes, frame_});
        index_.emplace(key, entries_.begin());
        bytes_ += bytes;
        return entries_.front().surface.get();
    }

    void Forget(const Key& key)
    {
        const auto found = index_.find(key);
        if (found == index_.end())
            return;
        bytes_ -= found->second->bytes;
        entries_.erase(found->second);
        index_.erase(found);
    }

    std::size_t Bytes() const { return bytes_; }

private:
    /// Drops the least recently used until the rest take at most `limit` bytes, or those of the recent frames at most
    /// `ceiling`.
    void TrimTo(std::size_t limit, std::size_t ceiling)
    {
        while (!entries_.empty() && bytes_ > limit && !(InUse(entries_.back()) && bytes_ <= ceiling)) {
            bytes_ -= entries_.back().bytes;
            index_.erase(entries_.back().key);
            entries_.pop_back();
        }
    }

    struct Entry {
        Key key;
        Surface surface;
        std::size_t bytes;
        std::uint64_t usedIn; ///< the frame
    };

    /// Whether a recent frame used it. The most recently used come first, so those lie at the front.
    bool InUse(const Entry& entry) const { return entry.usedIn + keptFrames_ >= frame_; }

    static std::size_t SurfaceBytes(cairo_surface_t* surface)
    {
        return static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) *
               static_cast<std::size_t>(cairo_image_surface_get_height(surface));
    }

    std::list<Entry> entries_; ///< most recently used first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
    std::size_t byteLimit_;
    std::uint64_t keptFrames_ = 0;
    std::size_t ceiling_ = 0;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

/// Mixes one more value into a hash.
inline std::size_t HashWith(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9E3779B97F4A7C15u + (seed << 6) + (seed >> 2));
}

} // namespace render
