#include "village/VillageLayout.h"

namespace {

template <class T, class Matches> const T* FindIn(const QList<T>& list, Matches matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? nullptr : &*found;
}

// The position after the highest level that stands.
template <class T, class IsBuilt> qsizetype Height(const QList<T>& levels, IsBuilt isBuilt) {
    return levels.rend() - std::find_if(levels.rbegin(), levels.rend(), isBuilt);
}

bool Stands(const SiteLevel& level) {
    return level.buildingInfo->IsBuilt();
}

} // namespace

void SiteLevel::Members(Record& record) {
    record("buildingInfo", buildingInfo);
    record("productionAmount", productionAmount);
    record("productionPeriod", productionPeriod);
    record("maxGoodsAmount", maxGoodsAmount);
    record("unlocksButton", unlocksButton);
    record("trades", trades);
}

void BuildingSite::Members(Record& record) {
    record("name", name);
    record("locTitle", locTitle);
    record("locDescription", locDescription);
    record("island", island);
    record("levels", levels);
}

const SiteLevel* BuildingSite::Standing() const {
    const qsizetype height = Height(levels, Stands);
    return height > 0 ? &levels[height - 1] : nullptr;
}

const SiteLevel* BuildingSite::Next() const {
    const qsizetype height = Height(levels, Stands);
    return height < levels.size() ? &levels[height] : nullptr;
}

void CollectibleSite::Members(Record& record) {
    record("name", name);
    record("levels", levels);
}

CollectibleBuildingInfo* CollectibleSite::Standing() const {
    return levels.value(Height(levels, std::mem_fn(&BuildingLevel::IsBuilt)) - 1);
}

CollectibleBuildingInfo* CollectibleSite::Next() const {
    return levels.value(Height(levels, std::mem_fn(&BuildingLevel::IsBuilt)));
}

void PremiumIsland::Members(Record& record) {
    record("id", id);
    record("bridge", bridge);
}

const VillageLayout& VillageLayout::Get() {
    return *Assets::Load<VillageLayout>("Village");
}

void VillageLayout::Members(Record& record) {
    record("buildingCostModifier", buildingCostModifier);
    record("maxGoodsAmount", maxGoodsAmount);
    record("buildings", buildings);
    record("collectibleBuildings", collectibleBuildings);
    record("achievementBuildings", achievementBuildings);
    record("islands", islands);
    record("skinSpawnPoints", skinSpawnPoints);
}

const BuildingSite* VillageLayout::Site(const QString& siteName) const {
    return FindIn(buildings, [&](const BuildingSite& site) { return site.name == siteName; });
}

const BuildingSite* VillageLayout::SiteOf(const BuildingInfo* level) const {
    return FindIn(buildings, [&](const BuildingSite& site) {
        return std::ranges::count(site.levels, level, &SiteLevel::buildingInfo) > 0;
    });
}

const CollectibleSite* VillageLayout::Collectible(const QString& siteName) const {
    return FindIn(collectibleBuildings, [&](const CollectibleSite& site) { return site.name == siteName; });
}

const PremiumIsland* VillageLayout::Island(const QString& id) const {
    return FindIn(islands, [&](const PremiumIsland& island) { return island.id == id; });
}

const BuildingSite* VillageLayout::BridgeTo(const BuildingSite& site) const {
    const PremiumIsland* island = Island(site.island);
    return island ? Site(island->bridge) : nullptr;
}
