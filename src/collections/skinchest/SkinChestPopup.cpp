/*
 * Feeds the chest's sale popup and its preview cells. Clicks and the price go through
 * `SkinChestController`, while the list of skins, who owns them and their chances come from the
 * presets in `SkinsProgress`.
 */
#include "collections/skinchest/SkinChestPopup.h"

#include "collections/skinchest/SkinChestController.h"
#include "collections/skins/SkinsProgress.h"
#include "engine/Localization.h"

void SkinChestPopup::OnBuyClick() {
    SkinChestController::Instance()->OnBuyClick();
}

QVariantList SkinChestPopup::SkinIds() {
    QVariantList ids;
    for (const SkinPreset& preset : SkinsProgress::Instance()->SkinPresets()) {
        if (preset.Type == SkinType::Chest)
            ids.append(preset.Id);
    }
    return ids;
}

QString SkinChestPopup::PriceText() {
    return SkinChestController::Instance()->PriceText();
}

void SkinPreviewItem::OnInfoClick() {
    SkinChestController::Instance()->OpenInfo(SkinId());
}

QString SkinPreviewItem::Image() const {
    return IsOwned() ? Preset().ChestPreviewOpened : Preset().ChestPreview;
}

int SkinPreviewItem::Chance() const {
    // The number of chest skins owned is the index: with two owned, `Chances[2]` is read. Past the
    // end of the list `value` gives 0, which also puts the skin out of reach.
    return Preset().Chances.value(SkinsProgress::Instance()->GetAvailableChestSkinCount());
}

QString SkinPreviewItem::ButtonText() const {
    return Localization::Translate(IsOwned() ? "SkinChest.Title5" : "SkinChest.Title4");
}
