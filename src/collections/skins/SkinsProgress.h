#pragma once

#include "collections/skins/SkinPreset.h"
#include "engine/SavedDocument.h"

// Which skins the player owns, wears and has not looked at yet. Every change is saved at once.
class SkinsProgress : public SavedDocument<SkinsProgress> {
public:
    static constexpr auto kKey = "SkinsProgress";
    // Owned from the start, without being listed.
    static constexpr int kDefaultSkin = 0;
    static constexpr int kNone = -1;

    void Members(Record& record);

    const std::vector<SkinPreset>& SkinPresets() const { return presets_->objects; }
    // None for an unknown id.
    const SkinPreset* SkinPresetById(int id) const;
    SkinStatus GetSkinStatus(int id) const;

    int ActiveSkin() const { return activeSkin; }
    // Takes the old skin off and puts this one on, even if they are the same.
    void EquipSkin(int id);
    bool IsSkinVisible() const { return isSkinVisible; }
    void SetIsSkinVisible(bool visible);
    int LastVillagePoint() const { return lastVillagePoint; }
    void SetLastVillagePoint(int point);

    // A forced grant has no reveal.
    void OpenSkin(int id, bool force);
    void OnSkinChestReceived() { OpenSkin(GetNextChestSkinId(), false); }
    void OnRewardedSkinReceived() { OpenSkin(GetNextRewardedSkinId(), false); }
    // `kNone` when all of that type are owned.
    int GetNextChestSkinId() const { return NextSkinId(SkinType::Chest); }
    int GetNextRewardedSkinId() const { return NextSkinId(SkinType::Rewarded); }
    int GetAvailableChestSkinCount() const;
    bool IsVillageEventAvailable() const { return GetNextRewardedSkinId() != kNone; }

    bool HasNewSkins() const { return !newSkins.isEmpty(); }
    const QList<int>& NewSkinsIds() const { return newSkins; }
    void OnNewSkinViewed(int id);

    // With the skin's id, its new status and whether the grant was forced.
    static inline Event<int, SkinStatus, bool> OnSkinOpened;
    static inline Event<int, SkinStatus> OnSkinEquiped;
    static inline Event<int, SkinStatus> OnSkinUnequiped;
    static inline Event<int> OnNewSkinView;
    static inline Event<bool> OnVisibilityChanged;

private:
    void OnLoaded() override;
    void UpdateStatuses();
    int NextSkinId(SkinType type) const;

    SkinsCollection* presets_ = nullptr;
    int activeSkin = kDefaultSkin;
    int lastVillagePoint = kNone;
    bool isSkinVisible = true;
    QList<int> availableSkins;
    QList<int> newSkins;
};
