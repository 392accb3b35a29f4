/*
 * Passes the chest window's opening, closing and clearing on to the one crafting grid.
 */
#pragma once

#include "engine/Single.h"
#include "items/chest/ChestWindow.h"

// The workbench popup.
class WorkbenchManager : public ChestWindow, public Single<WorkbenchManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnOpen() override;
    void OnClose() override;
    void ClearGrid() override;
};
