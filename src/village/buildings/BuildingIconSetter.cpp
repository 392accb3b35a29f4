/*
 * Publishes the sprite that matches iconState when the item is enabled; nothing here reacts to a
 * later change of level or state, so SetIcon must then be called again.
 */
#include "village/buildings/BuildingIconSetter.h"

#include "engine/Log.h"
#include "village/buildings/BuildingInfo.h"

void BuildingIconSetter::SetIcon() {
    if (level.isEmpty())
        return Log::Error("buildingInfo not set");
    const auto* buildingInfo = Assets::Load<BuildingInfo>(level);
    Publish(image_, iconState == Built       ? buildingInfo->completeBuildingSprite
                    : iconState == HalfBuilt ? buildingInfo->halfBuiltSprite
                                             : buildingInfo->emptyBuildingSprite);
}
