/*
 * Turns the state of one collectible site into properties and signals for the view. Enabling looks
 * the site up, fills the properties once and then listens to every stage. Each progress or state
 * event leads back to ShowStages, which reads the site afresh, so the order in which events arrive
 * does not matter.
 */
#include "village/collectibles/CollectibleBuildingBehaviour.h"

#include "village/VillageLayout.h"

void CollectibleBuildingBehaviour::OnEnable() {
    // The name is read only here, so `building` has to be set before the behaviour is enabled.
    site_ = VillageLayout::Get().Collectible(building_);
    ShowStages();
    // Listening to all stages, not just the next, means nothing has to be resubscribed when a
    // stage is finished.
    for (CollectibleBuildingInfo* stage : site_->levels) {
        stage->onBricksProgressEvent.Add(this, &CollectibleBuildingBehaviour::ShowStages);
        stage->onResourcesProgressEvent.Add(this, &CollectibleBuildingBehaviour::ShowStages);
        stage->onBuildingStateUpdate.Add(this, &CollectibleBuildingBehaviour::ShowStages);
        stage->onBuiltEvent.Add(this, &CollectibleBuildingBehaviour::built);
        if (stage->IsBuilt())
            Q_EMIT built();
    }
    if (!site_->Standing())
        Q_EMIT noBuildings();
}

void CollectibleBuildingBehaviour::OnDisable() {
    for (CollectibleBuildingInfo* stage : site_->levels) {
        stage->onBricksProgressEvent.Remove(this);
        stage->onResourcesProgressEvent.Remove(this);
        stage->onBuildingStateUpdate.Remove(this);
        stage->onBuiltEvent.Remove(this);
    }
}

void CollectibleBuildingBehaviour::ShowStages() {
    const CollectibleBuildingInfo* next = site_->Next();
    standingStage_ = site_->Standing() ? site_->Standing()->path : QString();
    nextStage_ = next ? next->path : QString();
    // A single brick or block already loaded is enough.
    underway_ = next && (next->CurrentBricksAmount() > 0 || next->CurrentResourcesAmount() > 0);
    // With no next stage the progress fields keep their last values, and the empty nextStage_
    // tells the view so.
    if (next) {
        UpdateBlocksProgress(*next);
        UpdateResourcesProgress(*next);
    }
    Q_EMIT changed();
}

void CollectibleBuildingBehaviour::UpdateBlocksProgress(const CollectibleBuildingInfo& stage) {
    blocksProgress_ = stage.CurrentBricksProgress();
    blocksProgressText_ = stage.BricksText();
}

void CollectibleBuildingBehaviour::UpdateResourcesProgress(const CollectibleBuildingInfo& stage) {
    resourcesProgress_ = stage.CurrentResourcesProgress();
    // A stage built from bricks alone gets no text, rather than a count out of zero.
    resourcesProgressText_ = stage.RequiredResourcesAmount() > 0 ? stage.ResourcesText() : QString();
}
