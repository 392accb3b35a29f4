#pragma once

#include "village/buildings/BuildingCostModifier.h"
#include "village/buildings/BuildingInfo.h"
#include "village/buildings/CollectibleBuildingInfo.h"
#include "village/map/VillageMap.h"
#include "village/market/VillageTradeInfo.h"

// What a level of a plain building does while it is the highest that stands.
struct SiteLevel {
    void Members(Record& record);

    BuildingInfo* buildingInfo = nullptr;
    int productionAmount = 0;
    float productionPeriod = 0;
    int maxGoodsAmount = 0;
    QString unlocksButton;
    QList<VillageTradeInfo*> trades;
};

// A plain building with its levels, which are built in order.
struct BuildingSite {
    void Members(Record& record);

    // None while nothing stands, and when everything does.
    const SiteLevel* Standing() const;
    const SiteLevel* Next() const;

    QString name;
    QString locTitle;
    QString locDescription;
    // The product that opens it, if it is on a premium island.
    QString island;
    QList<SiteLevel> levels;
};

// A collectible building with its stages, which are built in order.
struct CollectibleSite {
    void Members(Record& record);

    CollectibleBuildingInfo* Standing() const;
    CollectibleBuildingInfo* Next() const;

    QString name;
    QList<CollectibleBuildingInfo*> levels;
};

struct PremiumIsland {
    void Members(Record& record);

    QString id;
    // The name of the building that must stand before any other on the island.
    QString bridge;
};

// The buildings of the village and what each does. Where they stand is VillageMap's business.
struct VillageLayout : Asset {
    static const VillageLayout& Get();
    void Members(Record& record) override;

    // None for a name or a level that the village does not have.
    const BuildingSite* Site(const QString& siteName) const;
    const BuildingSite* SiteOf(const BuildingInfo* level) const;
    const CollectibleSite* Collectible(const QString& siteName) const;
    const PremiumIsland* Island(const QString& id) const;
    // None on the mainland.
    const BuildingSite* BridgeTo(const BuildingSite& site) const;

    BuildingCostModifier buildingCostModifier;
    // The storage cap without a storehouse.
    int maxGoodsAmount = 0;
    QList<BuildingSite> buildings;
    QList<CollectibleSite> collectibleBuildings;
    QList<BuildingInfo*> achievementBuildings;
    QList<PremiumIsland> islands;
    // Where a visitor's feet may be, on the map.
    QList<MapPoint> skinSpawnPoints;
};
