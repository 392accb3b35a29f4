#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"

struct CollectibleBuildingInfo;
struct VillageBonusPreset;
struct VillageBuildingBonusInfo;

// What the village adds to the field's stats, as it is with nothing built.
struct VillageBonuses {
    int Damage = 0;
    int BowDamage = 0;
    float CritMultiplier = 0;
    int BlockUpgradeLevel = 0;
    int CollectibleBlockBonus = 0;
    int MonsterGoldReward = 0;
    int PassiveIncome = 0;
    float AdditionalEmeraldsChance = 0;
    int AdditionalEmeraldsChanceValue = 0;
    int AdditionalChestChance = 0;
    // Seconds between automatic taps; there are none unless it is above 0.
    float PassiveTapDelay = -1;
};

// Works the bonuses out from the buildings that stand. They are never saved.
class VillageBonusController : public Behaviour, public Single<VillageBonusController>, public VillageBonuses {
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateBonuses();
    void ApplyBonus(const VillageBuildingBonusInfo& bonusInfo);
    void ApplyCollectibleBonus(int value);

    static const QList<VillageBonusPreset>& Presets();

protected:
    void Awake() override;

private:
    // The stages of each collectible building, by its title key.
    QMap<QString, QList<CollectibleBuildingInfo*>> collectiblePresets;
};
