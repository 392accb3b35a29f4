#pragma once

#include "engine/Format.h"

#include <variant>

// A named value of an analytics event: `{"level", 3}`. Every value has a text; signed integers, bytes and reals also
// keep their number, for a service that tells types apart.
struct EventParameter {
    template <class T> EventParameter(QString name, const T& value) : name(std::move(name)), text(ToText(value)) {
        if constexpr (std::is_floating_point_v<T>) {
            number = static_cast<double>(value);
        } else if constexpr (std::is_signed_v<T> || std::is_same_v<T, quint8>) {
            number = static_cast<qint64>(value);
        }
    }

    QString name;
    QString text;
    std::variant<std::monostate, qint64, double> number;
};

using EventParameters = QList<EventParameter>;
