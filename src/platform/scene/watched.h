#pragma once

#include <cstdint>
#include <utility>

namespace scene {

/// Counts the changes to the scene, so that the renderer can sleep while it stands still.
inline std::uint64_t revision = 1;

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
            ++revision;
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
