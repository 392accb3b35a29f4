/*
 * Checks what could stop a purchase before it is made. A failed check tells the player with a
 * notice and a sound and then returns false, so the caller has nothing left to do but stop.
 */
#include "store/front/StoreFeedback.h"

#include "core/progress/UserProgress.h"
#include "engine/Format.h"
#include "engine/Localization.h"
#include "field/ChestBridge.h"
#include "field/ChestRoom.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "field/ladder/MergeController.h"
#include "store/catalogue/PremiumStorePreset.h"

void StoreFeedback::Refuse(const QString& key) {
    GameController::Instance()->ShowNotificationPopup(Localization::Translate(key));
    GameController::Instance()->Sounds().PlayRefusal();
}

bool StoreFeedback::RequireUnowned(const PremiumStorePreset& product) {
    // A product that can be bought repeatedly passes here even when the player has bought it
    // before.
    const bool owned = product.IsSinglePurchase && UserProgress::Current()->IsItemPurchased(product.id);
    if (owned)
        Refuse("Notifications.AlreadyBought");
    return !owned;
}

bool StoreFeedback::RequireChestSlots(int count) {
    const bool fits = GameController::Instance()->Chest().GetEmptyChestSlots() >= count;
    if (!fits) {
        // A full chest has a notice of its own in place of the popup in Refuse, so the sound is
        // played separately.
        ShowNoChestRoomNotice();
        GameController::Instance()->Sounds().PlayRefusal();
    }
    return fits;
}

bool StoreFeedback::RequireFieldSpace() {
    const bool fits = MergeController::Instance()->FreeSpace;
    if (!fits)
        Refuse("Notifications.NotEnoughSpaceField");
    return fits;
}

QString StoreFeedback::Emeralds(int amount) {
    return Format("<sprite=12>{0}", amount);
}
