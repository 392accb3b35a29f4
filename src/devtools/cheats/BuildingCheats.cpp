/*
 * Walks through a building's levels by name, wipes the state of those it finds, and marks them
 * built or not by comparing their number with the wanted level. The steps for a level keep a fixed
 * order: new state, built event, the level's own update, then the event that carries its name.
 */
#include "devtools/cheats/BuildingCheats.h"

#include "core/progress/UserProgress.h"
#include "engine/Log.h"
#include "village/VillageProgress.h"
#include "village/buildings/BuildingInfo.h"
#include "village/buildings/CollectibleBuildingInfo.h"

namespace {

constexpr int kLastLevel = 2;
constexpr int kLastStage = 8;
constexpr auto kWalkthroughGarden = "1st Garden LVL 1";

template <class Level> Level* Named(const QList<Level*>& levels, const QString& name) {
    const auto found = std::ranges::find(levels, name, &Level::name);
    return found == levels.end() ? nullptr : *found;
}

// The village stores the state when it hears of the update.
template <class Level> void Force(Level& level, bool built) {
    // Whatever else the state held is dropped together with the old built flag.
    level.buildingState = {};
    level.buildingState.isBuilt = built;
    if (built)
        level.onBuiltEvent.Raise();
    level.UpdateBuildingState();
    level.onBuildingStateUpdate.Raise(level.name);
}

} // namespace

void BuildingCheats::UpgradeBuildingLvl(const QString& format, int level) {
    Log::Info("Upgraded {0} to {1}", format, level);
    for (int number = 1; number <= kLastLevel; ++number) {
        BuildingInfo* info = Named(VillageProgress::Instance()->buildings, Format(format, number));
        if (!info)
            continue;
        // Level 1 builds number 1 and razes number 2; level 0 razes both.
        Force(*info, number <= level);
        // The village walkthrough would wait for ever for this one to be built.
        if (info->IsBuilt() && info->name == kWalkthroughGarden)
            UserProgress::Current()->SetVillageTutorialPassed(true);
    }
}

void BuildingCheats::UpgradeCollectibleBuildingLvl(const QString& format, int level) {
    Log::Info("Upgraded {0} to {1}", format, level);
    for (int stage = 0; stage <= kLastStage; ++stage) {
        // The walk ends at the first stage that is not found, whereas the numbered levels above
        // skip a gap and go on.
        CollectibleBuildingInfo* info = Named(VillageProgress::Instance()->collectibleBuildings, Format(format, stage));
        if (!info)
            break;
        // Stages count from 0: level 3 builds stages 0, 1 and 2, and it takes level 9 to build
        // stage 8.
        Force(*info, stage < level);
    }
}
