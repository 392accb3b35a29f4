#pragma once

#include "tutorials/toolkit/Walkthrough.h"

class CollectionViewer;

// The walkthrough in the album: the gift of the first block, and then that of the first monster.
class CollectionsTutorial : public Walkthrough {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;

private:
    void RunBlockRewardStep();
    void RunSwitchTabStep();
    void OnMonsterTabStep();
    void RunEndTutorialStep();

    void AskForFirstGift(const CollectionViewer& tab, const QString& text, void (CollectionsTutorial::*step)());
};
