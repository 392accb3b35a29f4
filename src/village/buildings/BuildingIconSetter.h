#pragma once

#include "engine/Behaviour.h"

// One of the three pictures of a plain building's level.
class BuildingIconSetter : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString level MEMBER level NOTIFY levelChanged)
    Q_PROPERTY(IconState iconState MEMBER iconState)
    Q_PROPERTY(QString image MEMBER image_ NOTIFY changed)

public:
    enum IconState { Built, HalfBuilt, Empty };
    Q_ENUM(IconState)

    Q_INVOKABLE void SetIcon();

    // A path.
    QString level;
    IconState iconState = Built;

Q_SIGNALS:
    void levelChanged();

protected:
    void OnEnable() override { SetIcon(); }

private:
    QString image_;
};
