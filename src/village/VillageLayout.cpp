/*
 * Describes the village's sites and answers which level of a site stands and which comes next.
 * Both answers come from one count, Height, so they agree with each other for buildings and
 * collectibles alike. Lookups by name or id search the lists from the front and give null when
 * nothing matches. The file also declares tables of the ids that saves use, built from the same
 * layout.
 */
#include "village/VillageLayout.h"

#include "engine/SavedDocument.h"

namespace {

// The result points into the list itself, so it holds only while that list lives and is not
// changed. With several matches the first one is returned.
template <class T, class Matches> const T* FindIn(const QList<T>& list, Matches matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? nullptr : &*found;
}

// The position after the highest level that stands.
template <class T, class IsBuilt> qsizetype Height(const QList<T>& levels, IsBuilt isBuilt) {
    // Searches from the top, so a gap below a built level counts as built. With levels 0 and 2 of
    // four built, the search stops at level 2 and the result is 3. With none built, or no levels,
    // it is 0.
    return levels.rend() - std::find_if(levels.rbegin(), levels.rend(), isBuilt);
}

bool Stands(const SiteLevel& level) {
    // Every level needs its buildingInfo, as it is read without a test for null.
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

// A height of 3 means that levels[2] stands; at 0 nothing does, and the result is null.
const SiteLevel* BuildingSite::Standing() const {
    const qsizetype height = Height(levels, Stands);
    return height > 0 ? &levels[height - 1] : nullptr;
}

const SiteLevel* BuildingSite::Next() const {
    const qsizetype height = Height(levels, Stands);
    // At full height there is no further level, so the result is null.
    return height < levels.size() ? &levels[height] : nullptr;
}

void CollectibleSite::Members(Record& record) {
    record("name", name);
    record("levels", levels);
}

CollectibleBuildingInfo* CollectibleSite::Standing() const {
    // With nothing built the index is -1, for which value() returns a null pointer instead of
    // reading outside the list.
    return levels.value(Height(levels, std::mem_fn(&BuildingLevel::IsBuilt)) - 1);
}

CollectibleBuildingInfo* CollectibleSite::Next() const {
    // Once all levels stand, the index equals the list's size and value() again gives null.
    return levels.value(Height(levels, std::mem_fn(&BuildingLevel::IsBuilt)));
}

void PremiumIsland::Members(Record& record) {
    record("id", id);
    record("bridge", bridge);
}

namespace {

// Saves name a level of a building by its name, and a producer's timer by its building's.
template <class Read> QStringList EachLevel(const QList<BuildingSite>& sites, Read read) {
    QStringList ids;
    for (const BuildingSite& site : sites) {
        for (const SiteLevel& level : site.levels)
            ids.append(read(site, level));
    }
    // A timer id is made from the site alone, so a site with three levels yields the same id three
    // times. Only the first is kept, and the order stays.
    ids.removeDuplicates();
    return ids;
}

// Each table is declared only if the one before it returned true, since && stops at the first
// false.
const bool kListed =
    SavedTables::Declare("building",
                         [] {
                             return EachLevel(
                                 VillageLayout::Get().buildings,
                                 [](const BuildingSite&, const SiteLevel& level) { return level.buildingInfo->name; });
                         }) &&
    SavedTables::Declare("goods timer",
                         [] {
                             return EachLevel(
                                 VillageLayout::Get().buildings,
                                 [](const BuildingSite& site, const SiteLevel&) { return site.name + "-GoodsTimer"; });
                         }) &&
    SavedTables::Declare("collectible building",
                         [] {
                             QStringList ids;
                             for (const CollectibleSite& site : VillageLayout::Get().collectibleBuildings) {
                                 for (const CollectibleBuildingInfo* stage : site.levels)
                                     ids.append(stage->name);
                             }
                             return ids;
                         }) &&
    SavedTables::Declare("skin spawn point", [] {
        QStringList points;
        // A spawn point's id is its position in the list, so inserting or reordering points makes
        // existing ids mean other points.
        for (qsizetype point = 0; point < VillageLayout::Get().skinSpawnPoints.size(); ++point)
            points.append(QString::number(point));
        return points;
    });

} // namespace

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
        // Levels are compared by address: the argument must be the very object that the layout
        // refers to, and an equal copy finds no site.
        return std::ranges::count(site.levels, level, &SiteLevel::buildingInfo) > 0;
    });
}

const CollectibleSite* VillageLayout::Collectible(const QString& siteName) const {
    return FindIn(collectibleBuildings, [&](const CollectibleSite& site) { return site.name == siteName; });
}

const PremiumIsland* VillageLayout::Island(const QString& id) const {
    return FindIn(islands, [&](const PremiumIsland& island) { return island.id == id; });
}

// Goes from the site's island id to the island, and from its bridge name to the bridge's own site.
// The result is null if no island has that id or no site bears the bridge's name.
const BuildingSite* VillageLayout::BridgeTo(const BuildingSite& site) const {
    const PremiumIsland* island = Island(site.island);
    return island ? Site(island->bridge) : nullptr;
}
