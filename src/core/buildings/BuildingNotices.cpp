/*
 * Fills a notice from a building's info and shows the popup around it. Both Show() methods set
 * their texts and pictures, signal once, and only then open the popup, so it does not appear with
 * the previous building's content.
 */
#include "core/buildings/BuildingNotices.h"

#include "core/text/TextUtils.h"
#include "engine/Format.h"
#include "engine/Popup.h"
#include "items/model/ItemSO.h"
#include "village/buildings/CollectibleBuildingInfo.h"

void BuildingNotice::Enable() {
    Scene::FindAbove<Popup>(Object())->Show();
}

void InformationalPopup::Show(const CollectibleBuildingInfo* info, bool instant) {
    // Levels count from 0 and stages from 1: level 0 gives stage 1 and the sprite lvl1.
    const int stage = info->level + 1;
    instant_ = instant;
    bonusText_ = Translated("Village.Bonus", stage);
    descriptionText_ = Translated(info->locDescription);
    image_ = info->PopupImage();
    icon_ = info->icon;
    title_ = Translated(info->locTitle) + Format(R"(<sprite="LevelsAsset" name=lvl{0}>)", stage);
    Q_EMIT changed();
    Enable();
}

void NeedToAchievePopup::Show(const CollectibleBuildingInfo* info) {
    const ItemSO* block = info->UnlockingItem();
    // Without an unlocking item, text and picture are emptied, which also clears an earlier
    // building's.
    blockText_ = block ? Translated(block->localizationKey) : QString();
    image_ = block ? block->itemSprite : Sprite();
    icon_ = info->icon;
    title_ = Translated(info->locTitle);
    Q_EMIT changed();
    Enable();
}
