#pragma once

#include "engine/Behaviour.h"

// Reports a popup to the tracker: call it from the popup's `onShown` and `onHidden`.
class TrackPopup : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name)

public:
    Q_INVOKABLE void OpenPopup();
    // After the first walkthrough it also lets the toasts go on.
    Q_INVOKABLE void ClosePopup();

    QString name;
};
