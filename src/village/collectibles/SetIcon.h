#pragma once

#include "engine/Behaviour.h"

// Draws the parts of a building's marker closer together on wide screens, which have less height to spare.
class SetIcon : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* icon MEMBER icon)
    Q_PROPERTY(QQuickItem* light MEMBER light)
    Q_PROPERTY(QQuickItem* progressBar MEMBER progressBar)
    Q_PROPERTY(QQuickItem* arrow MEMBER arrow)

protected:
    void OnEnable() override;

private:
    QQuickItem* icon = nullptr;
    QQuickItem* light = nullptr;
    QQuickItem* progressBar = nullptr;
    QQuickItem* arrow = nullptr;
};
