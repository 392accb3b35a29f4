#pragma once

#include "engine/Behaviour.h"

#include <QVector3D>

// A ball in the three-dimensional world of the first-person pieces, which no screen shows. The tags that mean something
// are "Player" and "MainCamera".
class WorldBody : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(QVector3D position MEMBER position NOTIFY changed)
    Q_PROPERTY(QVector3D forward MEMBER forward NOTIFY changed)
    Q_PROPERTY(float radius MEMBER radius)

public:
    static QList<WorldBody*> All();
    static WorldBody* Tagged(const QString& tag);

    virtual bool StopsRays() const { return true; }
    bool Touches(const WorldBody& other) const;
    // The nearest other body straight ahead, no further than `reach`.
    WorldBody* Raycast(float reach) const;

    QString tag;
    QVector3D position;
    QVector3D forward{0, 0, 1};
    float radius = 0.5F;
};
