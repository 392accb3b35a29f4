#pragma once

#include "collections/visitor/SkinEventItem.h"

// Decides, each time the village opens, whether a visitor with a skin is there, and points the way until it is seen.
class VillageRewardSkinController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SkinEventItem* visitor MEMBER visitor_ REQUIRED)
    Q_PROPERTY(bool leftArrow MEMBER leftArrow NOTIFY changed)
    Q_PROPERTY(bool rightArrow MEMBER rightArrow NOTIFY changed)

public:
    // In seconds: a visit, and the least time from its end to the next.
    static constexpr double kEventDuration = 2 * 60;
    static constexpr double nextEventDelay = 5 * 60;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Routine StartEventSoon();
    static bool IsEventRunning();
    static bool ShouldStartEvent();
    static int ChoosePoint();
    void ShowVisitor();
    void ActivateAlert();
    void DeactivateAlert();

    SkinEventItem* visitor_ = nullptr;
    bool leftArrow = false;
    bool rightArrow = false;
};
