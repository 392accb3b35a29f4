#pragma once

#include <QtGlobal>

#include <iterator>

// The game's only source of chance.
class Random {
public:
    // From `min` up to but not including `max`; `min` when the range is empty.
    static int Int(int min, int max);
    // From `min` to `max`, both included.
    static float Real(float min, float max);
    // True this many times in a hundred.
    static bool Chance(double percent) { return Int(0, 100) < percent; }

    // An element of a list that is not empty.
    template <class List> static decltype(auto) Pick(List& list) {
        return list[Int(0, static_cast<int>(std::size(list)))];
    }

    // Makes a run repeatable. The game itself never calls it.
    static void Seed(quint32 seed);
};
