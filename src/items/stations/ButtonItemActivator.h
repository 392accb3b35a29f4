#pragma once

#include "engine/Behaviour.h"

// Sits on the button of a station, which stays locked until the item of the button's name has been crafted.
class ButtonItemActivator : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active MEMBER IsActive NOTIFY changed)
    Q_PROPERTY(bool improved MEMBER isImproved_ NOTIFY changed)
    Q_PROPERTY(bool needUnlockPopup MEMBER needUnlockPopup_ NOTIFY changed)

public:
    // Also records the unlock.
    void Activate(bool active);
    // Reads again from the progress whether the station is unlocked.
    void Reset();
    void OnImprovement();
    // A tap on the button, which arrives even while it is locked.
    Q_INVOKABLE void OnPointerClick();

    bool IsActive = false;
    // `Reset` found the station unlocked.
    Event<> OnReset;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void SetActive(bool active);

    bool isImproved_ = false;
    bool needUnlockPopup_ = false;
};
