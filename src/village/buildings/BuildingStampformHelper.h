#pragma once

#include "engine/Behaviour.h"

// An aid for laying out a building by hand: it deals the levels listed in `buildings` out to the build panels, the
// view and the pictures below it.
class BuildingStampformHelper : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    // Paths, lowest level first.
    Q_PROPERTY(QStringList buildings MEMBER buildings)

public:
    Q_INVOKABLE void SetProperties();

private:
    QStringList buildings;
};
