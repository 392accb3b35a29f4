/*
 * Publishes the picture and the texts before the window comes up, so that it never appears with
 * those of the boost shown before.
 */
#include "store/offers/boosters/BoosterOfferPopup.h"

#include "core/text/TextUtils.h"
#include "engine/Localization.h"

void BoosterOfferPopup::Show(const Sprite& icon, const QString& descriptionKey, const QString& buttonKey) {
    constexpr double kMiningArmingTime = 1;
    Publish(icon_, icon);
    Publish(description_, Translated(descriptionKey));
    Publish(rewardButtonText_, Localization::Translate(buttonKey));
    ShowAndArmAfter(kMiningArmingTime);
}
