#pragma once

#include "engine/Behaviour.h"

// Watches the part of the screen that no notch or system bar covers.
class ScrSafeAreaDetection : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Event<const QRectF&> OnSafeAreaChanged;

protected:
    void Awake() override;
    void Update() override;

private:
    QRectF safeArea_;
};

// Adjusts its object to the safe area when it is created, and at each change while it is enabled.
class SafeAreaFollower : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    virtual void Follow(const QRectF& safeArea) = 0;

    void Awake() override;
    void OnEnable() override { ScrSafeAreaDetection::OnSafeAreaChanged.Add(this, &SafeAreaFollower::Follow); }
    void OnDisable() override { ScrSafeAreaDetection::OnSafeAreaChanged.Remove(this); }
};

// Reaches from the screen's lower left corner to the safe area's upper right one.
class ScrSafeAreaPanel : public SafeAreaFollower {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Follow(const QRectF& safeArea) override;
};

// Steps down out of a notch's way.
class ScrSafeAreaImage : public SafeAreaFollower {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Follow(const QRectF& safeArea) override;
};
