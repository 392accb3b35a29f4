#pragma once

#include "engine/Behaviour.h"
#include "engine/DateTime.h"

struct SkinPreset;

// The visitor: a figure in the next rewarded skin, who waits at one point of the village until its time is up. Its
// object shows only during a visit.
class SkinEventItem : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList parts MEMBER parts_ NOTIFY changed)
    Q_PROPERTY(QPointF feet MEMBER feet_ NOTIFY changed)
    Q_PROPERTY(QString timer MEMBER _timer NOTIFY changed)

public:
    // A rewarded skin must be left, and the index be that of a spawn point.
    void Activate(DateTime end, int pointIndex);
    void Deactivate();
    Q_INVOKABLE void OnClick();

    bool IsOnScreen() const;

    Event<> OnSkinEventSeen;
    Event<> OnSkinEventExpired;

protected:
    void Awake() override;
    void Update() override;

private:
    void OnSkinReceived();

    const SkinPreset* _skinPreset = nullptr;
    DateTime eventTimer;
    int id = -1;
    QStringList parts_;
    QPointF feet_;
    QString _timer;
    bool onScreen_ = false;
};
