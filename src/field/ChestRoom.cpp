#include "field/ChestRoom.h"

#include "engine/Localization.h"
#include "field/GameController.h"
#include "items/chest/InventoryService.h"

bool EnsureChestRoom(const ItemSO* item, int count) {
    if (InventoryService::Instance()->HasRoomFor(item, count))
        return true;
    GameController::Instance()->ShowNotificationPopup(Localization::Translate("Notifications.NotEnoughSpaceChest"));
    return false;
}
