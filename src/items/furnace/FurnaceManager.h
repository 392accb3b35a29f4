/*
 * Declares the furnace's window, whose three overrides bring the melting grid into opening,
 * closing and clearing.
 */
#pragma once

#include "engine/Single.h"
#include "items/chest/ChestWindow.h"

// The furnace popup.
class FurnaceManager : public ChestWindow, public Single<FurnaceManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnOpen() override;
    void OnClose() override;
    void ClearGrid() override;
};
