#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

// A sum that stops at the ends of its type's range, so that no balance wraps around.
template <std::integral T> constexpr T SaturatingAdd(T value, std::type_identity_t<T> amount) {
    T sum{};
    if (!__builtin_add_overflow(value, amount, &sum))
        return sum;
    return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}
