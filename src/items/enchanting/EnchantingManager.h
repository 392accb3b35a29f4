#pragma once

#include "engine/Single.h"
#include "items/chest/ChestWindow.h"

// The enchanting popup.
class EnchantingManager : public ChestWindow, public Single<EnchantingManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool tableActive MEMBER tableActive_ NOTIFY changed)

public:
    void OnOpen() override;
    void OnClose() override;
    void ClearGrid() override;
    // Lights the table while something that it would take is in the hand.
    void ActivateSlot(bool active) { Publish(tableActive_, active); }

private:
    bool tableActive_ = false;
};
