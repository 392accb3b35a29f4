#pragma once

#include "tutorials/toolkit/Walkthrough.h"

class ButtonsScrollController;

// Sends the player to the album as soon as it opens. From the birch on, the watchtower comes first.
class StartCollectionsTutorial : public Walkthrough {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("field/buttonbar/ButtonsScrollController.h")
    Q_PROPERTY(ButtonsScrollController* buttonsScrollController MEMBER buttonsScrollController)

protected:
    void Start() override;

private:
    void StartTutorial(int level);
    void MovedToCollections();
    // An interrupted run offers its gifts again, so the last one that it paid is taken back.
    static void RollBackReward();

    ButtonsScrollController* buttonsScrollController = nullptr;
};
