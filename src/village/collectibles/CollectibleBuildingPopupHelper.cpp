/*
 * Fills the popup's texts and pictures in one go when its stage path changes, then announces them
 * with a single signal.
 */
#include "village/collectibles/CollectibleBuildingPopupHelper.h"

#include "engine/Localization.h"
#include "items/model/ItemSO.h"
#include "village/buildings/BuildingTexts.h"
#include "village/buildings/CollectibleBuildingInfo.h"

void CollectibleBuildingPopupHelper::SetStagePath(const QString& path) {
    // An empty path leaves the last stage on show instead of blanking the popup.
    if (path == stage_ || path.isEmpty())
        return;
    stage_ = path;
    const auto* info = Assets::Load<CollectibleBuildingInfo>(path);

    titleText = Localization::Translate(info->locTitle);
    // Level 0 gets no tag. A final level 4 is passed to FinalLevelTag as 5 when there is no
    // description, and to LevelTag as 4 otherwise.
    if (info->level > 0) {
        titleText += info->isFinalLvl && !hasDescription_ ? BuildingTexts::FinalLevelTag(info->level + 1)
                                                          : BuildingTexts::LevelTag(info->level);
    }
    descriptionText = Localization::Translate(info->locDescription);
    bonusText = BuildingTexts::Benefit(*info);
    image = info->PopupImage();
    icon = info->icon;
    resourcePanel = info->resourcesCost > 0;
    resourceIcon = info->neededResource ? info->neededResource->itemSprite : QString();
    Q_EMIT changed();
}
