/*
 * Asks the inventory service about room and turns a refusal into a popup, so callers need only act
 * on the answer.
 */
#include "field/ChestRoom.h"

#include "engine/Localization.h"
#include "field/GameController.h"
#include "items/chest/InventoryService.h"

bool EnsureChestRoom(const ItemSO* item, int count) {
    const bool fits = InventoryService::Instance()->HasRoomFor(item, count);
    if (!fits)
        ShowNoChestRoomNotice();
    return fits;
}

void ShowNoChestRoomNotice() {
    GameController::Instance()->ShowNotificationPopup(Localization::Translate("Notifications.NotEnoughSpaceChest"));
}
