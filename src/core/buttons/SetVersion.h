#pragma once

#include "engine/Behaviour.h"
#include "engine/Run.h"

// The game's version as a label shows it: "v1.0.0".
class SetVersion : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text CONSTANT)

public:
    static QString Text() { return "v" + Run::Version(); }
};
