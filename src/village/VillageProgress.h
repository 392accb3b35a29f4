#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"

struct BuildingInfo;
struct BuildingLevel;
struct CollectibleBuildingInfo;

// The village as the rest of the game sees it: the three balances, the building levels and what follows when one is
// built. Every change is written through to the saved progress.
class VillageProgress : public Behaviour, public Single<VillageProgress> {
    Q_OBJECT
    QML_ELEMENT

public:
    // Loads the balances and the levels' states from the saved progress: at the start, and after a progress reset.
    void InitState();

    int BuildingBlocks() const;
    void SetBuildingBlocks(int amount);
    void AddBuildingBlocks(int amount);
    // The storage cap limits only harvests.
    int Goods() const;
    void SetGoods(int amount);
    void AddGoods(int amount);
    // Never below 0.
    int Emeralds() const;
    void SetEmeralds(int amount);
    void AddEmeralds(int amount);

    int AdditionalGoodsBonus() const { return additionalGoodsBonus; }
    void SetAdditionalGoodsBonus(int bonus) { additionalGoodsBonus = bonus; }
    int EmeraldsOnGatherBonus() const { return emeraldsOnGatherBonus; }
    void SetEmeraldsOnGatherBonus(int bonus) { emeraldsOnGatherBonus = bonus; }
    // The fraction taken off brick prices. Raising it completes the levels that now have enough.
    float BuildingCostBonus() const { return buildingCostBonus; }
    void SetBuildingCostBonus(float bonus);

    int FreeBuildingsLvl1Count() const;
    int FreeBuildingsCount() const;
    int PremiumBuildingsCount() const;

    void UpdateBuildingStates();
    void UpdateCollectibleBuildingStates();

    // With the asset name of the level that became built.
    static inline Event<const QString&> OnBuildingComplite;

    QList<BuildingInfo*> buildings;
    QList<CollectibleBuildingInfo*> collectibleBuildings;
    QList<BuildingInfo*> achievementBuildings;
    int additionalGoodsBonus = 0;
    int emeraldsOnGatherBonus = 0;

protected:
    void Awake() override;

private:
    void Listen();
    void OnBuilt(const QString& name);
    void OnGoodsCollect(int amount);
    void OnBuildingStateUpdate(const BuildingInfo& level);
    void OnCollectibleBuildingStateUpdate(const CollectibleBuildingInfo& level);
    void OnBricksChanged(int amount);
    void OnEmeraldsChanged(int amount);
    void OnGoodsChanged(int amount);
    int CountBuilt(bool (*matches)(const BuildingLevel&)) const;

    float buildingCostBonus = 0;
};
