#pragma once

#include <cmath>

/// In degrees.
inline constexpr float QUARTER_TURN = 90;

/// A point or a size on the canvas or the board; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::hypot(x, y); }

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    /// Axis by axis.
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

/// Components run from 0 to 1. They are kept as given and clamped only when drawn.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// Equal within rounding: colours are computed, stored, read back and compared.
    friend constexpr bool operator==(Color p, Color q)
    {
        const auto square = [](float difference) { return difference * difference; };
        return square(p.r - q.r) + square(p.g - q.g) + square(p.b - q.b) + square(p.a - q.a) < 1e-10f;
    }
};

namespace colors {
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color RED{1, 0, 0, 1};
inline constexpr Color GREEN{0, 1, 0, 1};
inline constexpr Color BLUE{0, 0, 1, 1};
inline constexpr Color YELLOW{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};
} // namespace colors
