#pragma once

#include "engine/DateTime.h"

#include <QList>

// Weighted draws, rounding to tens and the reading of saved dates.
class RandomUtils {
public:
    // Each index by its share of the weights. The last one wins when no other does, so also when all weigh nothing.
    static int GetRandomWeightedIndex(const QList<int>& weights);

    // To the nearest ten, a remainder of five going down; a negative number goes towards zero.
    static int RoundDown(int n);
    // To the smallest ten that is not below.
    static int RoundUp(int n);

    // The earliest date for a text that is not one.
    static DateTime ParseDT(const QString& text);
};
