#pragma once

#include "engine/Behaviour.h"

// Lets a control report itself to the tracker without code of its own.
class TrackEvent : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString eventName MEMBER eventName)
    Q_PROPERTY(QString eventValue MEMBER eventValue)

public:
    Q_INVOKABLE void Track();

    QString eventName;
    QString eventValue;
};
