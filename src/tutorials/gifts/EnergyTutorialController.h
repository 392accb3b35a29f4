#pragma once

#include "tutorials/toolkit/Walkthrough.h"

class Popup;

// Presents the first refill of energy, which is free, as a gift.
class EnergyTutorialController : public Walkthrough {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;

private:
    void StartTutorial(Popup* popup);
    void EndTutorial() { Finish(); }
};
