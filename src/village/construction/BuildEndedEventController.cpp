/*
 * Fills and shows the window for a finished level, and keeps that level so that BuildEnded can
 * later report its price and name.
 */
#include "village/construction/BuildEndedEventController.h"

#include "engine/Log.h"
#include "engine/Popup.h"
#include "village/buildings/BuildingInfo.h"
#include "village/buildings/BuildingTexts.h"

void BuildEndedEventController::Enable(const BuildingInfo* level) {
    info = level;
    name_ = BuildingTexts::Title(*info);
    image_ = info->completeBuildingSprite;
    benefit_ = BuildingTexts::Benefit(*info);
    Q_EMIT changed();
    // Shown last, so the window opens with the new texts already in place.
    Scene::FindAbove<Popup>(Object())->Show();
}

void BuildEndedEventController::BuildEnded() {
    if (!info)
        return;
    // A lack of listeners is only logged.
    if (!OnBuildEnded.HasListeners())
        Log::Warning("Exception on BuildEnded");
    OnBuildEnded.Raise(info->buildingCost, info->name);
}
