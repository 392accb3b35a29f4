#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

// Sums, differences and products that stop at the ends of their type's range, so that no balance, count or level
// wraps around, whatever a save holds.
template <std::integral T> constexpr T SaturatingAdd(T value, std::type_identity_t<T> amount) {
    T sum{};
    if (!__builtin_add_overflow(value, amount, &sum))
        return sum;
    return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T> constexpr T SaturatingSubtract(T value, std::type_identity_t<T> amount) {
    T difference{};
    if (!__builtin_sub_overflow(value, amount, &difference))
        return difference;
    return amount > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T> constexpr T SaturatingMultiply(T value, std::type_identity_t<T> factor) {
    T product{};
    if (!__builtin_mul_overflow(value, factor, &product))
        return product;
    if constexpr (std::is_signed_v<T>) {
        if ((value < 0) != (factor < 0))
            return std::numeric_limits<T>::min();
    }
    return std::numeric_limits<T>::max();
}

// The given percent of a value, rounded down as the whole product would be.
template <std::integral T> constexpr T SaturatingPercent(T value, std::type_identity_t<T> percent) {
    constexpr T kWhole = 100;
    return SaturatingAdd(SaturatingMultiply(value / kWhole, percent),
                         SaturatingMultiply(value % kWhole, percent) / kWhole);
}

// A number brought into the range of T; beyond it, the nearer end stands for it.
template <std::integral T, class From> constexpr T Saturated(From value) {
    constexpr T kLeast = std::numeric_limits<T>::min();
    constexpr T kMost = std::numeric_limits<T>::max();
    if constexpr (std::is_floating_point_v<From>) {
        if (std::isnan(value))
            return 0;
        // At or beyond an end, it is that end; between them, the cast is exact to the unit.
        if (value <= static_cast<From>(kLeast))
            return kLeast;
        return value >= static_cast<From>(kMost) ? kMost : static_cast<T>(value);
    } else {
        if (std::cmp_less(value, kLeast))
            return kLeast;
        return std::cmp_greater(value, kMost) ? kMost : static_cast<T>(value);
    }
}
