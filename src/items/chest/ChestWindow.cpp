#include "items/chest/ChestWindow.h"

#include "field/GameController.h"
#include "field/stats/PlayerExperience.h"
#include "items/chest/InventoryService.h"

void ChestWindow::Awake() {
    popup->OnShown.Add(this, &ChestWindow::OnOpen);
    popup->OnHidden.Add(this, [this] {
        OnClose();
        // A level gained from a potion is announced once the window is out of the way.
        GameController::Instance()->Experience().PlayLevelUp();
    });
}

void ChestWindow::OnOpen() {
    InventoryService::Instance()->AttachTo(chestParent);
}

void ChestWindow::OnClose() {
    OnPause();
    InventoryService::Instance()->OnClose();
}

void ChestWindow::OnPause() {
    InventoryService::Instance()->RevertMovement();
    ClearGrid();
    ClearNotification();
}

void ChestWindow::ClearNotification() {
    GameController::Instance()->HideNotificationPopup();
}
