/*
 * Lays percent chances end to end on a scale from 0 to 100 and draws by finding the interval that
 * a random number falls in.
 */
#include "field/mine/PercentDistribution.h"

#include "engine/Random.h"

#include <algorithm>

namespace {
constexpr float kWhole = 100;
}

PercentDistribution::PercentDistribution(const QList<float>& chances) {
    float sum = 0;
    for (int position = 0; position < chances.size() && sum < kWhole; ++position) {
        if (chances[position] <= 0)
            continue;
        // Chances of 50, 0 and 70 give 0 to 50 for position 0 and 50 to 100 for position 2.
        intervals_.append({sum, std::min(kWhole, sum + chances[position]), position});
        sum += chances[position];
    }
}

int PercentDistribution::GetValue(float value) const {
    for (const Interval& interval : intervals_) {
        // A number on a shared edge goes to the earlier interval.
        if (interval.start <= value && value <= interval.end)
            return interval.position;
    }
    return -1;
}

int PercentDistribution::GenerateValue() const {
    return GetValue(Random::Real(0, kWhole));
}
