#pragma once

#include "engine/Behaviour.h"

// The player's switch between day (on) and night. It publishes which of the two is current.
class ThemeButton : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dark MEMBER dark_ NOTIFY changed)

public:
    static bool IsOn();
    static void SetOn(bool on);

    Q_INVOKABLE void ChangeState();
    // Makes the theme follow the switch, and saves it.
    void UpdateState();

protected:
    void Awake() override;

private:
    void ShowTheme();

    bool dark_ = false;
};
