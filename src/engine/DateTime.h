#pragma once

#include <QString>

#include <compare>
#include <optional>

constexpr double kSecondsPerMinute = 60;

// A date and time without a zone, in 100-nanosecond ticks since 1 January of year 1. The default is that earliest
// moment, which the game uses for "never". Arithmetic stops at the ends of the range.
class DateTime {
public:
    static constexpr qint64 kTicksPerSecond = 10'000'000;

    constexpr DateTime() = default;
    static DateTime FromTicks(qint64 ticks);
    static DateTime FromUnixMilliseconds(qint64 milliseconds);
    // Reads "12/31/2026 23:59:59", or ISO 8601 with any zone suffix applied to give UTC.
    static std::optional<DateTime> Parse(const QString& text);

    qint64 Ticks() const { return ticks_; }
    qint64 UnixMilliseconds() const;
    bool IsSet() const { return ticks_ != 0; }
    // Midnight of the same day.
    DateTime Date() const;
    DateTime AddSeconds(double seconds) const;

    // "12/31/2026 23:59:59", the form of saved time stamps.
    QString ToString() const;
    // "2026-12-31T23:59:59.1234567"
    QString ToIsoString() const;

    // The seconds from `earlier` to this moment.
    double operator-(DateTime earlier) const { return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond; }
    auto operator<=>(const DateTime&) const = default;

private:
    qint64 ticks_ = 0;
};

// A duration without its sign, cut to whole seconds: "mm:ss" with the hours dropped, and "hh:mm:ss".
QString FormatMinutesSeconds(double seconds);
QString FormatHoursMinutesSeconds(double seconds);
