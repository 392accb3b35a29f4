/*
 * Keeps the player's skins: the saved ids are the source, and each preset's status is derived from
 * them. A change updates the ids first, then the statuses, then saves, and only then raises its
 * event, because listeners read the new state back from here. Taking a skin off is the exception,
 * as its event comes before the change.
 */
#include "collections/skins/SkinsProgress.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/SavedNames.h"
#include "village/VillageLayout.h"

namespace {

// The constant is there for its initialiser, which declares the ids under the name that `Members`
// uses in `Saved::Id`.
const bool kListed = SavedTables::Declare("skin", [] {
    QStringList ids;
    for (const SkinPreset& preset : SkinsProgress::Instance()->SkinPresets())
        ids.append(QString::number(preset.Id));
    return ids;
});

} // namespace

void SkinsProgress::Members(Record& record) {
    record("activeSkin", activeSkin, Saved::Id("skin"));
    record("lastVillagePoint", lastVillagePoint, Saved::IndexOf("skin spawn point"));
    record("isSkinVisible", isSkinVisible);
    record("availableSkins", availableSkins, Saved::Id("skin"));
    record("newSkins", newSkins, Saved::Id("skin"));
}

void SkinsProgress::OnLoaded() {
    presets_ = Assets::Load<SkinsCollection>("Skins/SkinsCollection");
    // A skin that we do not have can be neither worn, nor owned, nor looked at.
    if (!SkinPresetById(activeSkin)) {
        Saved::Unknown("worn skin", activeSkin);
        activeSkin = kDefaultSkin;
    }
    // Makes a filter for `removeIf`: a known id stays, an unknown one is reported and dropped.
    const auto unknown = [this](const QString& what) {
        return [this, what](int id) {
            if (SkinPresetById(id))
                return false;
            Saved::Unknown(what, id);
            return true;
        };
    };
    availableSkins.removeIf(unknown("owned skin"));
    newSkins.removeIf(unknown("new skin"));
    // The village has that many places for a visitor.
    if (lastVillagePoint != kNone)
        lastVillagePoint =
            Saved::Index("place of the skin visitor", lastVillagePoint, VillageLayout::Get().skinSpawnPoints.size());
    // Comes last, so that the statuses follow from the cleaned lists.
    UpdateStatuses();
}

void SkinsProgress::UpdateStatuses() {
    for (SkinPreset& preset : presets_->objects)
        preset.Status = GetSkinStatus(preset.Id);
}

// The pointer leads into the loaded collection, so whoever keeps it sees later changes of
// `Status`.
const SkinPreset* SkinsProgress::SkinPresetById(int id) const {
    const auto found = std::ranges::find(SkinPresets(), id, &SkinPreset::Id);
    return found == SkinPresets().end() ? nullptr : &*found;
}

SkinStatus SkinsProgress::GetSkinStatus(int id) const {
    // Being worn comes first: a skin that is both worn and owned is `Active`, not `Available`.
    if (id == activeSkin)
        return SkinStatus::Active;
    return id == kDefaultSkin || availableSkins.contains(id) ? SkinStatus::Available : SkinStatus::Unavailable;
}

void SkinsProgress::EquipSkin(int id) {
    if (!SkinPresetById(id))
        return;
    // Must come before `activeSkin` changes, as the listener looks up the active skin to take its
    // bonus off. Equipping skin 3 over skin 3 thus removes the bonus and adds it again, with no
    // net change.
    OnSkinUnequiped.Raise(activeSkin, SkinStatus::Available);
    activeSkin = id;
    UpdateStatuses();
    Save();
    OnSkinEquiped.Raise(id, SkinStatus::Active);
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::SkinsSet, {{"id", ToText(id)}});
    SkyconfInitializer::LogEvent(SkyconfEventKeys::SkinsSet, {{"ID", id}});
}

void SkinsProgress::SetIsSkinVisible(bool visible) {
    isSkinVisible = visible;
    Save();
    OnVisibilityChanged.Raise(visible);
}

void SkinsProgress::SetLastVillagePoint(int point) {
    lastVillagePoint = point;
    Save();
}

void SkinsProgress::OpenSkin(int id, bool force) {
    const SkinPreset* preset = SkinPresetById(id);
    // With all skins of a type owned, the callers above pass `kNone`; as long as no preset has the
    // id -1, it ends here.
    if (!preset || availableSkins.contains(id))
        return;
    availableSkins.append(id);
    if (!newSkins.contains(id))
        newSkins.append(id);
    // Needed before the event, since presenters ask the preset whether it is owned.
    UpdateStatuses();
    Save();
    OnSkinOpened.Raise(id, SkinStatus::Available, force);

    const QString kind = preset->Type == SkinType::Chest ? "IAP" : "RV";
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::SkinsGet, {{"id", ToText(id)}, {"type", kind}});
    SkyconfInitializer::LogEvent(SkyconfEventKeys::SkinsGet, {{"ID", id}, {"Type", kind}});
}

int SkinsProgress::NextSkinId(SkinType type) const {
    // The collection's order decides what comes next: of chest skins 4, 7 and 9 with 4 owned, the
    // result is 7.
    const auto next = std::ranges::find_if(
        SkinPresets(), [type](const SkinPreset& preset) { return preset.Type == type && !preset.IsOwned(); });
    return next == SkinPresets().end() ? kNone : next->Id;
}

int SkinsProgress::GetAvailableChestSkinCount() const {
    // Used as the index into `Chances`, so it counts chest skins alone.
    return static_cast<int>(std::ranges::count_if(
        SkinPresets(), [](const SkinPreset& preset) { return preset.Type == SkinType::Chest && preset.IsOwned(); }));
}

void SkinsProgress::OnNewSkinViewed(int id) {
    // Removed before the event, whose listener asks `HasNewSkins` to set the alert.
    newSkins.removeAll(id);
    Save();
    OnNewSkinView.Raise(id);
}
