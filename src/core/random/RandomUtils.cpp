/*
 * Draws weighted indexes, rounds integers to tens and parses dates with a fallback.
 */
#include "core/random/RandomUtils.h"

#include "engine/Random.h"

#include <numeric>

int RandomUtils::GetRandomWeightedIndex(const QList<int>& weights) {
    const int last = std::max(0, static_cast<int>(weights.size()) - 1);
    int total = std::reduce(weights.begin(), weights.end());
    for (int index = 0; index < last; ++index) {
        // Each draw covers only the weights still left: for 2, 3, 5 the totals are 10, then 8, and
        // the last index needs no draw.
        if (Random::Int(0, total) < weights[index])
            return index;
        total -= weights[index];
    }
    return last;
}

int RandomUtils::RoundDown(int n) {
    return n - n % 10 + (n % 10 > 5 ? 10 : 0);
}

int RandomUtils::RoundUp(int n) {
    return n - n % 10 + (n % 10 > 0 ? 10 : 0);
}

DateTime RandomUtils::ParseDT(const QString& text) {
    return DateTime::Parse(text).value_or(DateTime());
}
