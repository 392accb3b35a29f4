/*
 * Fills and shows the window for a finished stage, and keeps that stage so that BuildEnded can
 * report its brick price and name.
 */
#include "village/construction/BuiltPopupHelper.h"

#include "engine/Localization.h"
#include "engine/Popup.h"
#include "village/buildings/BuildingTexts.h"
#include "village/buildings/CollectibleBuildingInfo.h"

void BuiltPopupHelper::Init(const CollectibleBuildingInfo* stage) {
    info = stage;
    name_ = Localization::Translate(info->locTitle);
    image_ = info->PopupImage();
    benefit_ = BuildingTexts::Benefit(*info);
    Q_EMIT changed();
    Scene::FindAbove<Popup>(Object())->Show();
}

void BuiltPopupHelper::BuildEnded() {
    // Nothing is raised if no stage was ever shown.
    if (info)
        OnBuildEnded.Raise(info->BuildingBlocksCost(), info->name);
}
