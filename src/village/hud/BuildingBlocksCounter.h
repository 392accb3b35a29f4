#pragma once

#include "engine/Behaviour.h"

// The bricks balance, in the counters' short form.
class BuildingBlocksCounter : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label MEMBER label NOTIFY changed)

protected:
    void Awake() override;

private:
    void ShowBricks();

    QString label;
};
