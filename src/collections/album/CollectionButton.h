#pragma once

#include "engine/Behaviour.h"

// The main screen's way into the album, locked until the player has a few blocks to show.
class CollectionButton : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active MEMBER _isActive NOTIFY changed)
    Q_PROPERTY(bool notification MEMBER notification NOTIFY changed)
    Q_PROPERTY(int unlockRung READ UnlockRung CONSTANT)

public:
    static constexpr int UNLOCK_LVL = 4;
    static constexpr auto POPUP_NAME = "CollectionsPopup";

    Q_INVOKABLE void OnButtonClicked();
    void ActivateButton();
    void OnNewLvlUnlocked();

protected:
    void Start() override;
    void OnDisable() override { Publish(notification, false); }

private:
    // The block that opens the album, counted from one as the ladder shows it.
    static int UnlockRung() { return UNLOCK_LVL + 1; }

    bool _isActive = false;
    bool notification = false;
    RoutineHandle hideNotification_;
};
