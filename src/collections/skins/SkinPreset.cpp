/*
 * Maps the skin presets and their collection to named records and translates their texts on each
 * request, so that the presets themselves hold only localization keys.
 */
#include "collections/skins/SkinPreset.h"

#include "core/text/TextUtils.h"
#include "engine/Localization.h"

// `Status` is not among the members: it depends on the player, and `SkinsProgress` works it out
// after loading.
void SkinPreset::Members(Record& record) {
    record("Id", Id);
    record("Type", Type);
    record("TitleLocalizationKey", TitleLocalizationKey);
    record("DescriptionLocalizationKey", DescriptionLocalizationKey);
    record("AvailableIcon", AvailableIcon);
    record("UnavailableIcon", UnavailableIcon);
    record("Skin", Skin);
    record("ChestPreview", ChestPreview);
    record("ChestPreviewOpened", ChestPreviewOpened);
    record("bonus", bonus);
    record("Chances", Chances);
    record("AnimationParts", AnimationParts);
}

QString SkinPreset::Title() const {
    return Localization::Translate(TitleLocalizationKey);
}

QString SkinPreset::Description() const {
    return Translated(DescriptionLocalizationKey);
}

void SkinsCollection::Members(Record& record) {
    record("objects", objects);
}
