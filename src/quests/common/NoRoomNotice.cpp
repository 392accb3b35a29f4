/*
 * Shows the translated notice about missing chest space in the game's notification popup.
 */
#include "quests/common/NoRoomNotice.h"

#include "core/text/TextUtils.h"
#include "field/GameController.h"

void ShowNoRoomNotice() {
    GameController::Instance()->ShowNotificationPopup(
        TextUtils::GetTranslationForGlyphmesh("Notifications.NotEnoughSpaceChest"));
}
