#pragma once

#include "tutorials/toolkit/PopupWalkthrough.h"

// The first run in the chest: the new sword goes into the weapon slot.
class InventoryTutorialController : public PopupWalkthrough {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnPopupShown() override;

private:
    void StartTutorial();
    void RunSecondStep();
    void EndTutorial();
};
