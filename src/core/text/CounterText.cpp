/*
 * Shortens a count to its leading digits, one decimal and a suffix.
 */
#include "core/text/CounterText.h"

#include <limits>

QString CounterText::UpdateText(quint64 value) {
    constexpr QStringView kSuffixes = u"kmbtqQ";
    QString digits = QString::number(value);
    // For 12345, groups is 4 / 3 = 1 and leading is 2, which gives "12", "3" and "k". The largest
    // quint64 has 20 digits, so groups never passes 6, the number of suffixes.
    const qsizetype groups = (digits.size() - 1) / 3;
    if (groups == 0)
        return digits;
    const qsizetype leading = digits.size() - 3 * groups;
    return digits.left(leading) + u',' + digits[leading] + kSuffixes[groups - 1];
}

QString CounterText::Short(double value) {
    constexpr quint64 kLargest = std::numeric_limits<quint64>::max();
    // Converting a real beyond the range of quint64 is undefined, so it is capped first. NaN fails
    // both comparisons and shows as 0.
    if (value >= static_cast<double>(kLargest))
        return UpdateText(kLargest);
    return UpdateText(value > 0 ? static_cast<quint64>(value) : 0);
}
