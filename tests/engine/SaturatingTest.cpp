/*
 * Checks that saturating arithmetic and conversion stop at the nearest end of the type instead of
 * wrapping, first for int through a table, then for unsigned 64-bit coins.
 */
#include "engine/Saturating.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();
constexpr quint64 kMostCoins = std::numeric_limits<quint64>::max();

TEST(SaturatingTest, StopsAtTheEndsOfTheType) {
    // Results are computed as the table is built. Percentages and fractions drop towards zero: 50
    // percent of 199 is 99, and -7.9 becomes -7. NaN has no nearest end and becomes 0.
    const struct {
        int result;
        int expected;
    } cases[] = {
        {SaturatingAdd(kMost, 1), kMost},
        {SaturatingAdd(kLeast, -1), kLeast},
        {SaturatingAdd(kMost, -1), kMost - 1},
        {SaturatingSubtract(kLeast, 3), kLeast},
        {SaturatingSubtract(0, kLeast), kMost},
        {SaturatingMultiply(kMost / 2 + 1, 2), kMost},
        {SaturatingMultiply(kLeast, -1), kMost},
        {SaturatingMultiply(kMost, -2), kLeast},
        {SaturatingPercent(kMost, 200), kMost},
        {SaturatingPercent(199, 50), 99},
        {Saturated<int>(3e9), kMost},
        {Saturated<int>(-3e9F), kLeast},
        {Saturated<int>(std::nan("")), 0},
        {Saturated<int>(-7.9), -7},
        {Saturated<int>(qint64{1} << 40), kMost},
    };
    // Rows have no names, so the index identifies a failure.
    for (size_t index = 0; index < std::size(cases); ++index)
        EXPECT_EQ(cases[index].result, cases[index].expected) << "case " << index;

    EXPECT_EQ(SaturatingMultiply(kMostCoins / 3, quint64{4}), kMostCoins);
    // A percent of a sum near the top is exact to the coin, as the whole product would be.
    EXPECT_EQ(SaturatingPercent(kMostCoins - 99, quint64{1}), (kMostCoins - 99) / 100);
    // 1.9e19 lies above the maximum of about 1.84e19.
    EXPECT_EQ(Saturated<quint64>(1.9e19), kMostCoins);
    EXPECT_EQ(Saturated<quint64>(-1.0), 0U);
}

} // namespace
