/*
 * Supplies the plain building's side of construction: the base class handles the press, the pace
 * and the stopping, and calls Build here. A brick level is laid step by step in a routine, while
 * an emerald level is bought at once without one. Progress events from the level refresh the
 * panel's number and text.
 */
#include "village/construction/BuildingController.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "engine/Format.h"
#include "village/VillageProgress.h"
#include "village/buildings/BuildingInfo.h"

BuildingLevel* BuildingController::Watch(const QString& path) {
    buildingInfo = Assets::Load<BuildingInfo>(path);
    buildingInfo->onBuildingProgressEvent.Add(this, &BuildingController::UpdateProgress);
    Publish(requiresEmeralds_, buildingInfo->requiresEmeralds);
    // Shows the progress made so far without waiting for the first event.
    UpdateProgress(buildingInfo->CurrentBricksProgress());
    return buildingInfo;
}

void BuildingController::Unwatch() {
    buildingInfo->onBuildingProgressEvent.Remove(this);
}

bool BuildingController::IsClosedInTutorial() const {
    // Only emerald levels are closed during the tutorial; brick levels can still be built.
    return buildingInfo->requiresEmeralds;
}

void BuildingController::UpdateProgress(float progress) {
    progress_ = progress;
    // Discounts are for bricks: an emerald price is always the base one.
    progressText_ = buildingInfo->requiresEmeralds ? ToText(buildingInfo->buildingCost) : buildingInfo->BricksText();
    Q_EMIT progressChanged();
    Q_EMIT progressTextChanged();
}

void BuildingController::Build() {
    if (buildingInfo->requiresEmeralds)
        Buy(*buildingInfo);
    else
        StartSteps(LayBricks(buildingInfo));
}

Routine BuildingController::LayBricks(BuildingInfo* level) {
    // LoadBrick also succeeds when no brick is missing, so a fully loaded level still gets to
    // Finish. With 3 of 5 loaded, one brick goes in, a wait follows, the fifth goes in and the
    // loop ends without another wait.
    while (LoadBrick(*level) && !Finish(*level))
        co_await StepWait();
}

// Works on `level` rather than buildingInfo, which points to another level once the panel has
// moved on.
void BuildingController::Buy(BuildingInfo& level) {
    VillageProgress* village = VillageProgress::Instance();
    const int price = level.buildingCost;
    // A balance equal to the price is enough.
    if (village->Emeralds() < price) {
        Q_EMIT buildFailed("Alert (Need Emeralds)");
        return;
    }
    // The level stands before it is paid for, since paying writes the saved game at once.
    const int balance = village->Emeralds() - price;
    // Sent before anything changes, so the new balance is worked out ahead: 120 emeralds and a
    // price of 50 report -50 and 70.
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::EmeraldsBalanceUpdate,
                                    {{"source", "purchase"}, {"amount", -price}, {"balance", balance}});
    level.SetIsBuilt(true);
    village->SetEmeralds(village->Emeralds() - price);
    Q_EMIT buildSucceeded(level.path);
}
