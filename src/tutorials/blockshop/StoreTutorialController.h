#pragma once

#include "tutorials/blockshop/StartStoreTutorial.h"
#include "tutorials/toolkit/PopupWalkthrough.h"

// The block shop's walkthrough in the shop: one block is bought, with coins topped up if they are short.
class StoreTutorialController : public PopupWalkthrough {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StartStoreTutorial* startStoreTutorial MEMBER startStoreTutorial)

protected:
    void Start() override;
    void OnPopupShown() override;

private:
    Routine PurchaseBlock();
    void BlockBought();

    StartStoreTutorial* startStoreTutorial = nullptr;
};
