#pragma once

#include "engine/Log.h"
#include "engine/Saturating.h"

#include <cmath>

// How equipment and skins change the player's stats. Every change is logged with the new value, by a line of its own
// such as "RawDamage updated to {0}".
namespace StatChange {

void Report(const char* line, auto value) {
    Log::Info(line, value);
}

template <class T> void Set(const char* line, T& stat, T value) {
    stat = value;
    Report(line, stat);
}

// A whole-number stat takes the value without its fraction.
inline int Sum(int stat, float value) {
    return SaturatingAdd(stat, Saturated<int>(value));
}

// Fractions put on and taken off in turn leave a rounding error behind, which must not count as a bonus.
inline float Sum(float stat, float value) {
    constexpr float kRoundingError = 1e-4F;
    return std::abs(stat + value) < kRoundingError ? 0 : stat + value;
}

template <class T> void Add(const char* line, T& stat, float value) {
    Set(line, stat, Sum(stat, value));
}

template <class Owner, class T>
void Add(const char* line, Owner& owner, T (Owner::*get)() const, void (Owner::*set)(T), float value) {
    (owner.*set)(Sum((owner.*get)(), value));
    Report(line, (owner.*get)());
}

} // namespace StatChange
