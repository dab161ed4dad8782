#pragma once

#include "platform/geometry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace scene {

/// Counts the changes to the scene, so that the renderer can sleep while it stands still.
inline std::uint64_t revision = 1;
/// Counts those of the changes that set a colour, which a fade does in frame after frame.
inline std::uint64_t colourChanges = 0;

/// The values that the last changes wrote, by the revision that each raised, so that the renderer can tell which
/// objects changed. A change that raised `revision` without a value leaves its revision out.
struct ChangeLog {
    static constexpr std::size_t LENGTH = 1024;
    struct Entry {
        std::uint64_t revision = 0;
        const void* value = nullptr;
    };
    std::array<Entry, LENGTH> entries{};

    void Note(const void* value)
    {
        ++revision;
        entries[revision % LENGTH] = {revision, value};
    }
};
inline ChangeLog changeLog;

/// A value that raises `revision` when it really changes. Assign to it and read it like a plain one.
template <typename T>
class Watched {
public:
    Watched() = default;
    explicit Watched(T value) : value_(std::move(value)) {}
    Watched(const Watched&) = default;

    Watched& operator=(const Watched& other) { return *this = other.value_; }
    Watched& operator=(T value)
    {
        if (!(value_ == value)) {
            value_ = std::move(value);
            changeLog.Note(this);
            if constexpr (std::is_same_v<T, Color>)
                ++colourChanges;
        }
        return *this;
    }
    Watched& operator+=(const T& amount) { return *this = value_ + amount; }
    Watched& operator-=(const T& amount) { return *this = value_ - amount; }

    operator const T&() const { return value_; }
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

} // namespace scene
