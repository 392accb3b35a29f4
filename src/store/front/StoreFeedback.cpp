#include "store/front/StoreFeedback.h"

#include "engine/Audio.h"
#include "engine/Format.h"
#include "engine/Localization.h"
#include "?GameController"
#include "?MergeController"

void StoreFeedback::PlayClick() {
    Audio::Play(GameController::Instance()->menuClickSfx);
}

void StoreFeedback::Refuse(const QString& key) {
    constexpr double kSoundDelay = 0.2;
    GameController::Instance()->ShowNotificationPopup(Localization::Translate(key));
    Audio::Play(GameController::Instance()->purchaseDeclineSfx, 1, 1, kSoundDelay);
}

bool StoreFeedback::RequireChestSlots(int count) {
    const bool fits = GameController::Instance()->GetEmptyChestSlots() >= count;
    if (!fits)
        Refuse("Notifications.NotEnoughSpaceChest");
    return fits;
}

bool StoreFeedback::RequireFieldSpace() {
    const bool fits = MergeController::Instance()->FreeSpace();
    if (!fits)
        Refuse("Notifications.NotEnoughSpaceField");
    return fits;
}

QString StoreFeedback::Emeralds(int amount) {
    return Format("<sprite=12>{0}", amount);
}
