/*
 * Ties the shared chest window to the brewing stand, which does the actual work.
 */
#pragma once

#include "engine/Single.h"
#include "items/chest/ChestWindow.h"

// The brewing popup.
class BrewingManager : public ChestWindow, public Single<BrewingManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnOpen() override;
    void OnClose() override;
    void ClearGrid() override;
};
