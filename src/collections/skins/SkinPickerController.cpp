/*
 * Turns the events of `SkinsProgress` into the figure's picture, the worn bonus and the alert dot.
 * The start applies the worn skin once, and from then on each change of skin arrives as a pair of
 * events, one to take the old bonus off and one to put the new one on. Opening the picker sorts
 * the ids and starts a routine that deals them out as rows.
 */
#include "collections/skins/SkinPickerController.h"

#include "collections/skins/SkinsEffects.h"
#include "collections/skins/SkinsProgress.h"

namespace {

SkinsProgress& Skins() {
    return *SkinsProgress::Instance();
}

const SkinPreset& Worn() {
    // Loading replaces an unknown worn skin with the default one and `EquipSkin` refuses unknown
    // ids, so the lookup relies only on the default preset being in the collection.
    return *Skins().SkinPresetById(Skins().ActiveSkin());
}

} // namespace

void SkinPickerController::Start() {
    SortSkinPickers();
    ActivateSkin();
    SkinsProgress::OnVisibilityChanged.Add(this, &SkinPickerController::OnSkinVisibilityChanged);
    SkinsProgress::OnSkinEquiped.Add(this, &SkinPickerController::ActivateSkin);
    SkinsProgress::OnSkinUnequiped.Add(this, &SkinPickerController::DeactivateSkin);
    SkinsProgress::OnSkinOpened.Add(this, &SkinPickerController::UpdateAlerts);
    SkinsProgress::OnNewSkinView.Add(this, &SkinPickerController::UpdateAlerts);
    UpdateAlerts();
}

void SkinPickerController::ActivateSkin() {
    OnSkinVisibilityChanged();
    SkinsEffects::EquipSkin(Worn().bonus);
}

void SkinPickerController::DeactivateSkin() {
    // This event is raised before the active skin changes, so `Worn()` is still the old skin here.
    SkinsEffects::UnequipSkin(Worn().bonus);
}

void SkinPickerController::OnSkinVisibilityChanged() {
    const SkinPreset& shown = Skins().IsSkinVisible() ? Worn() : *Skins().SkinPresetById(SkinsProgress::kDefaultSkin);
    Publish(characterImage, shown.Skin);
}

void SkinPickerController::UpdateAlerts() {
    Publish(alert_, Skins().HasNewSkins());
}

void SkinPickerController::OnOpen() {
    SortSkinPickers();
    // Stops a deal that still runs and empties the rows, so that the new deal starts from nothing.
    OnClose();
    dealing_ = StartRoutine(DealRows());
}

void SkinPickerController::OnClose() {
    dealing_.Stop();
    dealt_.Set({});
}

void SkinPickerController::SortSkinPickers() {
    skinPickers.clear();
    // One pass for each status keeps the collection's order within each group.
    for (const SkinStatus status : {SkinStatus::Active, SkinStatus::Available, SkinStatus::Unavailable}) {
        for (const SkinPreset& preset : Skins().SkinPresets()) {
            if (preset.Status == status)
                skinPickers.append(preset.Id);
        }
    }
}

Routine SkinPickerController::DealRows() {
    co_await NextFrame();
    QList<QVariantMap> rows;
    while (rows.size() < skinPickers.size()) {
        co_await NextFrame();
        // With 20 skins, eight frames deal one row each and the ninth deals the other 12; `mid`
        // cuts the count to what is left.
        const qsizetype helping = rows.size() < kRowsInView ? kRowsAFrame : skinPickers.size();
        for (const int skin : skinPickers.mid(rows.size(), helping))
            rows.append({{"skin", skin}});
        dealt_.Set(rows);
    }
}

void SkinVisibilityChecker::OnClick() {
    Skins().SetIsSkinVisible(!IsChecked());
    Q_EMIT changed();
}

bool SkinVisibilityChecker::IsChecked() {
    return Skins().IsSkinVisible();
}
