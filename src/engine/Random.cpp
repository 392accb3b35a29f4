/*
 * Draws share one generator, seeded from the system's randomness on first use, until Seed restarts
 * its sequence.
 */
#include "engine/Random.h"

#include <QRandomGenerator>

namespace {

QRandomGenerator& Generator() {
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return generator;
}

} // namespace

int Random::Int(int min, int max) {
    return max > min ? Generator().bounded(min, max) : min;
}

float Random::Real(float min, float max) {
    constexpr int kSteps = 1 << 24;
    // bounded() leaves out its limit, so the extra step lets the fraction reach exactly 1.
    const double fraction = static_cast<double>(Generator().bounded(kSteps + 1)) / kSteps;
    return static_cast<float>(min + (max - min) * fraction);
}

void Random::Seed(quint32 seed) {
    Generator().seed(seed);
}
