#pragma once

#include "engine/Behaviour.h"

// Operations on an object and on its children, for a screen to bind to its events.

// Whatever changes its parent here stays where it is on the screen.
class TransformUtility : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Toggle();
    Q_INVOKABLE void Adopt(QQuickItem* target);
    Q_INVOKABLE void DestroyTarget(QQuickItem* target);
    Q_INVOKABLE void Destroy(QQuickItem* target) { DestroyTarget(target); }
    Q_INVOKABLE void DestroySelf() { DestroyTarget(Object()); }
    // Moves the object to the top of its scene.
    Q_INVOKABLE void SetParentNull();
    Q_INVOKABLE void SetParentPreservingPos(QQuickItem* target);
    Q_INVOKABLE void SetParentToTargetParentPreservingPos(QQuickItem* target);
    Q_INVOKABLE void SetLocalScale(double scale);
    // The pivot is a point of the parent.
    Q_INVOKABLE void ScaleAround(const QPointF& pivot, double newScale);
};

class TransformChildrenHelper : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE QQuickItem* GetChildByName(const QString& name) const;
    Q_INVOKABLE void SetChild(const QString& name, bool state);
    Q_INVOKABLE void ActivateChild(const QString& name) { SetChild(name, true); }
    Q_INVOKABLE void DeactivateChild(const QString& name) { SetChild(name, false); }
    Q_INVOKABLE void ActivateOnlyChildN(int n);
    Q_INVOKABLE void ActivateChildN(int n) { SetChildN(n, true); }
    Q_INVOKABLE void DeactivateChildN(int n) { SetChildN(n, false); }

private:
    void SetChildN(int n, bool state);
};
