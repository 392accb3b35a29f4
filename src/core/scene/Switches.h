#pragma once

#include "engine/Behaviour.h"

// Small components that tie something to their object being shown or hidden.

// Tells when its object comes and goes. Switching off only the component tells nobody.
class SwitchEventsBehaviour : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Activate() { Object()->setVisible(true); }
    Q_INVOKABLE void Deactivate() { Object()->setVisible(false); }

    Event<> onSwitchedOn;
    Event<> onSwitchedOff;

Q_SIGNALS:
    void switchedOn();
    void switchedOff();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Once hidden, even only along with its parent, the object stays hidden until it is shown itself.
class DeactivateWhenSwitchedOff : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnDisable() override { Object()->setVisible(false); }
};

// Stops game time while it is enabled. Pauses do not nest.
class Pause : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Sits on an effect, such as a Burst, and removes it once it and the effects inside it are no longer `playing`.
class AutoDestructVFX : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool onlyDeactivate MEMBER OnlyDeactivate)

public:
    bool OnlyDeactivate = false;

protected:
    void OnEnable() override { StartRoutine(CheckIfAlive()); }

private:
    Routine CheckIfAlive();
};
