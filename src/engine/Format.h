#pragma once

#include <QString>
#include <QStringList>

#include <type_traits>

// A value as the game writes it in texts, logs and analytics: decimal numbers, "True" and "False".
template <class T> QString ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? QStringLiteral("True") : QStringLiteral("False");
    } else if constexpr (std::is_same_v<T, float>) {
        return QString::number(value, 'g', 7);
    } else if constexpr (std::is_floating_point_v<T>) {
        return QString::number(value, 'g', 15);
    } else if constexpr (std::is_integral_v<T>) {
        return QString::number(value);
    } else {
        return QString(value);
    }
}

// Fills the placeholders {0}, {1}, ... of a pattern. One without a value is left as it stands.
QString FormatList(const QString& pattern, const QStringList& values);

template <class... Values> QString Format(const QString& pattern, const Values&... values) {
    return FormatList(pattern, {ToText(values)...});
}
