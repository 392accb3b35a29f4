#pragma once

#include "engine/Behaviour.h"

// Brings the gift for reaching coal, once that block's own popup has been closed.
class CoalTutorialController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString rewardPopupName MEMBER rewardPopupName)
    Q_PROPERTY(int blockLevel MEMBER BLOCK_LVL)

protected:
    void Start() override;

private:
    void StartTutorial(int level);

    QString rewardPopupName = "CoalTutorialPopup";
    int BLOCK_LVL = 3;
};
