/*
 * Gives cells and popups the texts, picture and ownership of one preset, read through a pointer
 * that is never null once the default preset is found.
 */
#include "collections/skins/SkinPresenter.h"

#include "collections/skins/SkinsProgress.h"

SkinPresenter::SkinPresenter() : preset_(SkinsProgress::Instance()->SkinPresetById(SkinsProgress::kDefaultSkin)) {
    // A preset's status changes in place, behind the same pointer, so the properties must be
    // announced anew. Taking a skin off needs no handler, as `EquipSkin` raises the equip event
    // right after it.
    const auto refresh = [this] { Q_EMIT changed(); };
    SkinsProgress::OnSkinOpened.Add(this, refresh);
    SkinsProgress::OnSkinEquiped.Add(this, refresh);
}

int SkinPresenter::SkinId() const {
    return preset_->Id;
}

void SkinPresenter::SetSkinId(int id) {
    if (const SkinPreset* preset = SkinsProgress::Instance()->SkinPresetById(id))
        Publish(preset_, preset);
}

bool SkinPresenter::IsOwned() const {
    return preset_->IsOwned();
}

QString SkinPresenter::Title() const {
    return preset_->Title();
}

QString SkinPresenter::Description() const {
    return preset_->Description();
}

QString SkinPresenter::Image() const {
    return preset_->Skin;
}
