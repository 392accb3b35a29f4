/*
 * Works out which stage of a building stands and which comes next, and sets the marker and the
 * tap's target by whether the next stage's block has been reached. TakeStages does this on
 * enabling and again each time the next stage is built, moving its subscription along the chain.
 * Passing the village tutorial refreshes only the marker.
 */
#include "village/collectibles/CollectibleOrderItem.h"

#include "core/progress/UserProgress.h"
#include "core/remote/FeaturesState.h"
#include "engine/Button.h"
#include "engine/Popups.h"
#include "field/ladder/MergeController.h"
#include "items/model/ItemSO.h"
#include "village/VillageLayout.h"
#include "village/VillageWindows.h"

void CollectibleOrderItem::OnEnable() {
    // The switch is read only here, so a change shows after the next enabling.
    Publish(ordered_, FeaturesState::Instance()->CltblOrderOn());
    if (!ordered_)
        return;
    TakeStages();
    button->onClick.Add(this, &CollectibleOrderItem::OnClick);
    UserProgress::OnCltblVillageTutorialPassed.Add(this, &CollectibleOrderItem::ActivateIfReached);
}

void CollectibleOrderItem::OnDisable() {
    if (nextInfo)
        nextInfo->onBuiltEvent.Remove(this);
    button->onClick.Remove(this);
    UserProgress::OnCltblVillageTutorialPassed.Remove(this);
}

void CollectibleOrderItem::TakeStages() {
    const CollectibleSite* site = VillageLayout::Get().Collectible(building_);
    currentInfo = site->Standing();
    nextInfo = site->Next();
    if (nextInfo)
        nextInfo->onBuiltEvent.Add(this, &CollectibleOrderItem::OnNextBuilt);
    const ItemSO* gate = nextInfo ? nextInfo->UnlockingItem() : nullptr;
    Publish(gate_, gate ? gate->itemSprite : QString());
    ActivateIfReached();
    UpdateItem();
}

void CollectibleOrderItem::OnNextBuilt() {
    // Has to come before TakeStages, which overwrites nextInfo and would leave the old stage still
    // subscribed.
    nextInfo->onBuiltEvent.Remove(this);
    TakeStages();
}

bool CollectibleOrderItem::IsResourceReached() const {
    const ItemSO* gate = nextInfo ? nextInfo->UnlockingItem() : nullptr;
    // No next stage, or one without a gate, counts as reached. A gate of level 8 opens once the
    // highest open level is 8.
    return !gate || MergeController::Instance()->MaxOpenLevel() >= gate->level;
}

void CollectibleOrderItem::ActivateItem(bool active) {
    const bool introduced = UserProgress::Current()->CollectibleVillageTutorialPassed();
    button->SetInteractable(introduced);
    // A building that already stands keeps its icon even while its next stage is shut.
    Publish(icon, IsResourceReached() || currentInfo);
    Publish(arrow, active && introduced && nextInfo);
}

void CollectibleOrderItem::UpdateItem() {
    Popup* buildPopup = Popups::Visible(VillageWindows::kCollectibleBuildingPopup);
    // Only the build popup of this very building is replaced, and only when something stands whose
    // information can be shown instead.
    if (IsResourceReached() || !currentInfo || !buildPopup || buildPopup->property("building") != building_)
        return;
    buildPopup->HideAtOnce();
    VillageWindows::ShowInformation(*currentInfo, true);
}

void CollectibleOrderItem::OnClick() {
    // When the last branch is reached nextInfo cannot be null, because IsResourceReached is true
    // without a next stage.
    if ((currentInfo && currentInfo->isFinalLvl) || IsResourceReached())
        Q_EMIT popupRequested(building_);
    else if (currentInfo)
        VillageWindows::ShowInformation(*currentInfo, false);
    else
        VillageWindows::ShowNeedToAchieve(*nextInfo);
}
