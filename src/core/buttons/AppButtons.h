#pragma once

#include "engine/Behaviour.h"

// A component that gives the button it sits on something to do.
class ButtonAction : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void Start() override;
    virtual void OnClick() = 0;
};

// Opens a web page in the browser.
class OpenUrlButton : public ButtonAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER url REQUIRED)

public:
    QString url;

protected:
    void OnClick() override;
};

// Starts the progress over at once. It sits in "RestartPopup", which says what is lost.
class RestartButton : public ButtonAction {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClick() override;
};

class QuitButton : public ButtonAction {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClick() override;
};
