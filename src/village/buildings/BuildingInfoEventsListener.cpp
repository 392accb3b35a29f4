/*
 * Subscribes to a level's events while enabled and relays them as QML signals, with the brick text
 * sent after each progress value.
 */
#include "village/buildings/BuildingInfoEventsListener.h"

#include "village/buildings/BuildingInfo.h"

void BuildingInfoEventsListener::OnEnable() {
    buildingInfo = Assets::Load<BuildingInfo>(level_);
    buildingInfo->onBuildingProgressEvent.Add(this, &BuildingInfoEventsListener::UpdateProgress);
    buildingInfo->onBuiltEvent.Add(this, &BuildingInfoEventsListener::buildComplete);
    // Only the progress is forced to 0: the text comes from the level, so it may already read
    // "12/40".
    UpdateProgress(0);
}

void BuildingInfoEventsListener::OnDisable() {
    buildingInfo->onBuildingProgressEvent.Remove(this);
    buildingInfo->onBuiltEvent.Remove(this);
}

void BuildingInfoEventsListener::UpdateProgress(float progress) {
    Q_EMIT progressChanged(progress);
    Q_EMIT progressTextChanged(buildingInfo->BricksText());
}
