// Arithmetic that stays defined for every input.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace base {

/// Truncates toward zero and saturates at the ends of `To`. NaN gives 0.
template <std::integral To, std::floating_point From>
constexpr To Trunc(From value)
{
    using Limits = std::numeric_limits<To>;
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<From>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<From>(Limits::max()))
        return Limits::max();
    return static_cast<To>(value);
}

/// Converts between integer types, saturating at the ends of `To`.
template <std::integral To, std::integral From>
constexpr To Saturate(From value)
{
    using Limits = std::numeric_limits<To>;
    if (std::cmp_less(value, Limits::min()))
        return Limits::min();
    if (std::cmp_greater(value, Limits::max()))
        return Limits::max();
    return static_cast<To>(value);
}

/// Rounds to the nearest integer, halves to the even neighbour, and saturates.
template <std::integral To = int, std::floating_point From>
To RoundEven(From value)
{
    return Trunc<To>(std::nearbyint(value));
}

/// `dividend / divisor` in the operands' common type; 0 when the divisor is 0.
template <typename A, typename B, typename R = std::common_type_t<A, B>>
constexpr R Divide(A dividend, B divisor)
{
    if (divisor == 0)
        return 0;
    if constexpr (std::signed_integral<R>) {
        if (static_cast<R>(divisor) == -1 && static_cast<R>(dividend) == std::numeric_limits<R>::min())
            return std::numeric_limits<R>::max();
    }
    return static_cast<R>(dividend) / static_cast<R>(divisor);
}

/// `dividend % divisor`; 0 when the divisor is 0.
template <std::integral A, std::integral B, typename R = std::common_type_t<A, B>>
constexpr R Remainder(A dividend, B divisor)
{
    if (divisor == 0 || std::cmp_equal(divisor, -1))
        return 0;
    return static_cast<R>(dividend) % static_cast<R>(divisor);
}

/// Division that rounds toward minus infinity. The divisor must be positive.
template <std::signed_integral T>
constexpr T FloorDivide(T dividend, std::type_identity_t<T> divisor)
{
    return dividend / divisor - (dividend % divisor < 0 ? 1 : 0);
}

/// The remainder of `FloorDivide`: never negative.
template <std::signed_integral T>
constexpr T FloorModulo(T dividend, std::type_identity_t<T> divisor)
{
    return dividend % divisor + (dividend % divisor < 0 ? divisor : 0);
}

/// The exact sum, or nothing when it does not fit the type of `a`.
template <std::integral T, std::integral U>
constexpr std::optional<T> CheckedAdd(T a, U b)
{
    T sum{};
    return __builtin_add_overflow(a, b, &sum) ? std::nullopt : std::optional(sum);
}

/// The exact product, or nothing when it does not fit the type of `a`.
template <std::integral T, std::integral U>
constexpr std::optional<T> CheckedMultiply(T a, U b)
{
    T product{};
    return __builtin_mul_overflow(a, b, &product) ? std::nullopt : std::optional(product);
}

/// The sum, held at the ends of the type of `a`.
template <std::integral T, std::integral U>
constexpr T SaturatingAdd(T a, U b)
{
    return CheckedAdd(a, b).value_or(std::cmp_less(b, 0) ? std::numeric_limits<T>::min()
                                                         : std::numeric_limits<T>::max());
}

/// The product, held at the ends of the type of `a`.
template <std::integral T, std::integral U>
constexpr T SaturatingMultiply(T a, U b)
{
    const bool negative = std::cmp_less(a, 0) != std::cmp_less(b, 0);
    return CheckedMultiply(a, b).value_or(negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max());
}

/// One step of at most `step` from `value` towards `target`; the last one lands on it exactly.
constexpr float StepTowards(float value, float target, float step)
{
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

/// Holds `value` within `low..high`. Unlike std::clamp it accepts crossed bounds (`low` wins) and NaN (gives `low`).
template <typename T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high)
{
    if (value > high)
        value = high;
    return value >= low ? value : low;
}

} // namespace base
