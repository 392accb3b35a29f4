#pragma once

#include "engine/Log.h"

#include <cmath>

// How equipment and skins change the player's stats. Every change is logged with the new value.
namespace StatChange {

void Report(const char* name, auto value) {
    Log::Info("{0} updated to {1}", name, value);
}

template <class T> void Set(const char* name, T& stat, T value) {
    stat = value;
    Report(name, stat);
}

// A whole-number stat takes the value without its fraction.
inline int Sum(int stat, float value) {
    return stat + static_cast<int>(value);
}

// Fractions put on and taken off in turn leave a rounding error behind, which must not count as a bonus.
inline float Sum(float stat, float value) {
    constexpr float kRoundingError = 1e-4F;
    return std::abs(stat + value) < kRoundingError ? 0 : stat + value;
}

template <class T> void Add(const char* name, T& stat, float value) {
    Set(name, stat, Sum(stat, value));
}

template <class Owner, class T>
void Add(const char* name, Owner& owner, T (Owner::*get)() const, void (Owner::*set)(T), float value) {
    (owner.*set)(Sum((owner.*get)(), value));
    Report(name, (owner.*get)());
}

} // namespace StatChange
