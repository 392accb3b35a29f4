/*
 * Names a preset's fields for a record and chooses the picture for each phase of the reel.
 */
#include "core/roulette/RoulettePrizes.h"

#include "items/model/ItemSO.h"

void RoulettePrizePreset::Members(Record& record) {
    record("Id", Id);
    record("ItemSo", ItemSo);
    record("Count", Count);
    record("Weight", Weight);
    record("BlurredImage", BlurredImage);
    record("AltImage", AltImage);
    record("DynamicAmount", DynamicAmount);
}

Sprite RoulettePrizePreset::PassingSprite() const {
    // With neither a blurred image nor an item, the result is the empty sprite.
    return BlurredImage.isEmpty() && ItemSo ? ItemSo->itemSprite : BlurredImage;
}

Sprite RoulettePrizePreset::WonSprite() const {
    return AltImage.isEmpty() && ItemSo ? ItemSo->itemSprite : AltImage;
}
