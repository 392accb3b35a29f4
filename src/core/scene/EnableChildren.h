#pragma once

#include "engine/Behaviour.h"

// Shows its object's children one at a time, or one after another. A message to a child calls its QML function of
// that name, if it has one; an animator is a QML animation declared in it.
class EnableChildren : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool invokeWhenChildrenChange MEMBER invokeWhenChildrenChange)
    Q_PROPERTY(float interval MEMBER interval)
    Q_PROPERTY(int selectedN MEMBER selectedN NOTIFY changed)

public:
    Q_INVOKABLE void EnableChild(float n);
    Q_INVOKABLE void EnableChildByName(const QString& name);
    Q_INVOKABLE void ToggleChildByName(const QString& name);
    Q_INVOKABLE void SelectNext();
    Q_INVOKABLE void SelectPrev();
    // Leaves the showing and hiding to the children's `OnActivation` and `OnDeactivation`.
    Q_INVOKABLE void EnableChildWithFade(float n);
    Q_INVOKABLE void DisableAll() { EnableChild(-1); }

    Q_INVOKABLE void StartEnablingAll(float period);
    Q_INVOKABLE void StartEnablingInCircle(float period);
    Q_INVOKABLE void StartEnablingIterative(float period);
    Q_INVOKABLE void StartEnablingIterativeWithMessage(float period);
    Q_INVOKABLE void StartDisablingAll(float period);
    Q_INVOKABLE void StopEnabling() { StopAllRoutines(); }

    bool invokeWhenChildrenChange = false;
    float interval = 1;
    int selectedN = 0;

protected:
    void Awake() override;

private:
    // What becomes of a child when the next one is shown.
    enum class Previous { Stays, IsHidden, IsTold };

    QList<QQuickItem*> Children() const;
    void StopEverything();
    Routine EnableInTurn(float period, Previous fate, bool loop);
    Routine DisableInTurn(float period);
};
