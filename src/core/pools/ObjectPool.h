#pragma once

#include "engine/Behaviour.h"

#include <QQmlComponent>

// Ready-made objects, the children of its own. Show one to take it and hide it to give it back.
class ObjectPool : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* objectToPool MEMBER objectToPool)
    Q_PROPERTY(int amountToPool MEMBER amountToPool)

public:
    // Replaces the children by hidden copies of the template. A pool with no children does so when it wakes.
    Q_INVOKABLE void Populate();
    // None when all are in use.
    Q_INVOKABLE QQuickItem* GetPooledObject() const;

    QQmlComponent* objectToPool = nullptr;
    int amountToPool = 0;

protected:
    void Awake() override;
};
