#pragma once

#include "engine/Behaviour.h"

// The auto-tap's switch in the village. The quarry picks the new value up when it is shown again.
class AutoTapChecker : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool checkerOn MEMBER checkerOn NOTIFY changed)
    Q_PROPERTY(QString statusText MEMBER statusText NOTIFY changed)

public:
    Q_INVOKABLE void OnClick();
    void SetState(bool isEnabled);

protected:
    void Start() override;

private:
    bool checkerOn = false;
    QString statusText;
};
