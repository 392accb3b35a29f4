#pragma once

#include "items/older/OlderInventorySlot.h"

// A row of older slots, of which the mouse wheel chooses one. No screen uses it.
class Hotbar : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString equipParentName MEMBER equipParentName_)

public:
    // Negative when the wheel is turned down.
    Q_INVOKABLE void OnWheel(double turn);

    int selected = 0;

protected:
    void Start() override;
    void Update() override;

private:
    QString equipParentName_;
    QPointer<QQuickItem> equipParent_;
    QList<OlderInventorySlot*> slots_;
    const ItemSO* lastSeen_ = nullptr;
};

// Marks the object under which the held tool hangs.
class WeaponParent : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
};
