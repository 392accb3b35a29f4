/*
 * Supplies the collectible building's side of construction, where a stage takes both bricks and
 * special blocks. The base class calls Build on a press, and LoadMaterials then loads one material
 * a step until the stage stands or a material runs out. Each kind has its own progress event,
 * which refreshes its own pair of properties.
 */
#include "village/construction/CollectibleBuildingController.h"

#include "core/remote/DeveloperSwitches.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "items/model/ItemSO.h"
#include "ui/Toasts.h"
#include "village/buildings/CollectibleBuildingInfo.h"

namespace {

constexpr int kNeedBlockLook = 4;

} // namespace

BuildingLevel* CollectibleBuildingController::Watch(const QString& path) {
    buildingInfo = Assets::Load<CollectibleBuildingInfo>(path);
    buildingInfo->onBricksProgressEvent.Add(this, &CollectibleBuildingController::UpdateBricksProgress);
    buildingInfo->onResourcesProgressEvent.Add(this, &CollectibleBuildingController::UpdateResourcesProgress);
    // Both are called by hand once, so the panel shows what was loaded earlier.
    UpdateBricksProgress(buildingInfo->CurrentBricksProgress());
    UpdateResourcesProgress(buildingInfo->CurrentResourcesProgress());
    return buildingInfo;
}

void CollectibleBuildingController::Unwatch() {
    buildingInfo->onBricksProgressEvent.Remove(this);
    buildingInfo->onResourcesProgressEvent.Remove(this);
}

bool CollectibleBuildingController::IsClosedInTutorial() const {
    // Unlike plain buildings, no stage here can be built during the tutorial.
    return true;
}

void CollectibleBuildingController::UpdateBricksProgress(float progress) {
    bricksProgress_ = progress;
    bricksProgressText_ = buildingInfo->BricksText();
    Q_EMIT bricksProgressChanged();
    Q_EMIT bricksProgressTextChanged();
}

void CollectibleBuildingController::UpdateResourcesProgress(float progress) {
    resourcesProgress_ = progress;
    resourcesProgressText_ = buildingInfo->ResourcesText();
    Q_EMIT resourcesProgressChanged();
    Q_EMIT resourcesProgressTextChanged();
}

void CollectibleBuildingController::Build() {
    // The switch fills both counters without taking any material. The routine still runs, because
    // announcing the stage is left to Finish.
    if (*DeveloperSwitches::buildOneClick) {
        buildingInfo->buildingState.resourcesLoaded = buildingInfo->RequiredResourcesAmount();
        buildingInfo->buildingState.bricksLoaded = buildingInfo->RequiredBricksAmount();
    }
    StartSteps(LoadMaterials(buildingInfo));
}

Routine CollectibleBuildingController::LoadMaterials(CollectibleBuildingInfo* stage) {
    // Blocks go first and then alternate with bricks; when no block is at hand, bricks fill the
    // turn. Two blocks at hand and three missing bricks load as block, brick, block, brick, brick.
    bool resourceTurn = true;
    while (true) {
        if (resourceTurn && stage->IsResourceAtHand()) {
            // LoadBrick does this for bricks; without it here, the pace would not rise after a
            // first step that loads a block.
            SetIsBuilding(true);
            stage->AddResource();
            resourceTurn = false;
        } else if (resourceTurn && stage->NeedsResources() && stage->MissingBricks() <= 0) {
            // Missing blocks end the build only once no brick is left to load. Otherwise LoadBrick
            // would go on succeeding with nothing to add, and the loop would not end.
            ReportMissingResource(*stage);
            co_return;
        } else if (LoadBrick(*stage)) {
            // The turn passes back even if no brick was missing, so the remaining blocks can still
            // go in.
            resourceTurn = true;
        } else {
            // LoadBrick has already stopped the build and told the player.
            co_return;
        }

        if (Finish(*stage))
            break;
        co_await StepWait();
    }
    // Reached only through a finished stage, since the other ways out return.
    onBuildCompleteQuestHelper.Raise(stage->name);
}

void CollectibleBuildingController::ReportMissingResource(const CollectibleBuildingInfo& stage) {
    Log::Warning("Not enough resources for building");
    SetIsBuilding(false);
    // The sprite is named after the block's level, so level 7 shows the sprite "7". This needs a
    // stage with a neededResource.
    const QString picture = Format("<sprite=\"BlocksAsset\" name=\"{0}\">", stage.neededResource->level);
    Toasts::Instance()->Show({.style = "VillageAlerts",
                              .text = Format(Localization::Translate("Village.SpecBlockPopup"), picture),
                              .variation = kNeedBlockLook});
}
