/*
 * Converts moments between ticks, Unix time and text. Whole days are counted in ticks and handed
 * to QDate for the calendar, while the remainder gives the time of day. Results are built through
 * FromTicks, which clamps them to the supported range.
 */
#include "engine/DateTime.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kTicksPerMillisecond = DateTime::kTicksPerSecond / 1000;
constexpr qint64 kTicksPerDay = DateTime::kTicksPerSecond * 86'400;
constexpr qint64 kUnixEpochTicks = 621'355'968'000'000'000;
constexpr qint64 kMaxTicks = 3'155'378'975'999'999'999;
// The Julian day on which tick 0 falls, so a tick count's day is this plus its whole days.
constexpr qint64 kFirstJulianDay = 1'721'426;

qint64 WholeSeconds(double seconds) {
    // Casting NaN, infinity or too large a double to an integer is undefined, hence the 0 and the
    // cap. The sign goes, then the fraction: -90.7 gives 90.
    return std::isfinite(seconds) ? static_cast<qint64>(std::min(std::abs(seconds), 1e12)) : 0;
}

QString TwoDigits(qint64 value) {
    return QString::number(value).rightJustified(2, u'0');
}

QDate DayOf(qint64 ticks) {
    return QDate::fromJulianDay(kFirstJulianDay + ticks / kTicksPerDay);
}

QString TimeOfDay(qint64 ticks) {
    const qint64 seconds = ticks % kTicksPerDay / DateTime::kTicksPerSecond;
    return FormatHoursMinutesSeconds(static_cast<double>(seconds));
}

} // namespace

DateTime DateTime::FromTicks(qint64 ticks) {
    DateTime moment;
    moment.ticks_ = std::clamp<qint64>(ticks, 0, kMaxTicks);
    return moment;
}

DateTime DateTime::FromUnixMilliseconds(qint64 milliseconds) {
    return FromTicks(kUnixEpochTicks + milliseconds * kTicksPerMillisecond);
}

std::optional<DateTime> DateTime::Parse(const QString& text) {
    static const QRegularExpression kForm(
        R"(^\s*(?<month>\d\d?)/(?<day>\d\d?)/(?<year>\d{4})(?: (?<h>\d\d?):(?<m>\d\d)(?::(?<s>\d\d))?)?\s*$)");
    static const QRegularExpression kIsoForm(
        R"(^\s*(?<year>\d{4})-(?<month>\d\d)-(?<day>\d\d)(?:[T ](?<h>\d\d):(?<m>\d\d)(?::(?<s>\d\d))?)"
        R"((?:\.(?<fraction>\d+))?(?:Z|(?<sign>[+-])(?<zoneH>\d\d):(?<zoneM>\d\d))?)?\s*$)");

    QRegularExpressionMatch match = kForm.match(text);
    if (!match.hasMatch())
        match = kIsoForm.match(text);
    // A group that captured nothing reads as 0, so a date alone means midnight, and text that
    // matches neither form gives year 0, which QDate rejects.
    const auto number = [&](const char* name) { return match.captured(QLatin1String(name)).toInt(); };
    const QDate day(number("year"), number("month"), number("day"));
    const QTime time(number("h"), number("m"), number("s"));
    if (!day.isValid() || !time.isValid())
        return std::nullopt;

    // Subtracted below to reach UTC: `12:00+02:00` gives 7200 and becomes 10:00. With `Z` or no
    // suffix it is 0.
    const int zoneSeconds = (number("zoneH") * 60 + number("zoneM")) * (match.captured(u"sign") == u"-" ? -60 : 60);
    // Seven digits of fraction are exactly ticks, so it is padded or cut to that length: `.5`
    // becomes 5,000,000.
    return FromTicks((day.toJulianDay() - kFirstJulianDay) * kTicksPerDay +
                     time.msecsSinceStartOfDay() * kTicksPerMillisecond +
                     match.captured(u"fraction").leftJustified(7, u'0', true).toInt() - zoneSeconds * kTicksPerSecond);
}

qint64 DateTime::UnixMilliseconds() const {
    // Division cuts towards zero, so one tick before the Unix epoch gives 0, not -1.
    return (ticks_ - kUnixEpochTicks) / kTicksPerMillisecond;
}

DateTime DateTime::Date() const {
    return FromTicks(ticks_ - ticks_ % kTicksPerDay);
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr auto kRange = static_cast<double>(kMaxTicks);
    // Clamped before rounding, so the value fits a qint64 and the sum of two terms within
    // kMaxTicks cannot overflow.
    return FromTicks(ticks_ + std::llround(std::clamp(seconds * kTicksPerSecond, -kRange, kRange)));
}

QString DateTime::ToString() const {
    return DayOf(ticks_).toString(u"MM/dd/yyyy ") + TimeOfDay(ticks_);
}

QString DateTime::ToIsoString() const {
    return DayOf(ticks_).toString(Qt::ISODate) + u'T' + TimeOfDay(ticks_) + u'.' +
           QString::number(ticks_ % kTicksPerSecond).rightJustified(7, u'0');
}

QString FormatMinutesSeconds(double seconds) {
    const qint64 whole = WholeSeconds(seconds);
    // Minutes wrap at the hour: 3725 seconds gives 02:05.
    return TwoDigits(whole / 60 % 60) + u':' + TwoDigits(whole % 60);
}

QString FormatHoursMinutesSeconds(double seconds) {
    // Hours do not wrap, so 100 hours gives 100:00:00.
    return TwoDigits(WholeSeconds(seconds) / 3600) + u':' + FormatMinutesSeconds(seconds);
}
