#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The short form in which every counter shows its number: 12345 is "12,3k". The tenth is cut, never rounded.
class CounterText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static QString UpdateText(quint64 value);
    // For a number that comes as a real, as all of QML's do. It is cut to a whole number that a counter can hold.
    Q_INVOKABLE static QString Short(double value);
};
