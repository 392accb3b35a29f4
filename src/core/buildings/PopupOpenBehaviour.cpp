/*
 * Turns a click into a request for one popup by name, chosen by the island's purchase and the
 * bridge's state.
 */
#include "core/buildings/PopupOpenBehaviour.h"

#include "core/progress/UserProgress.h"
#include "core/remote/FeaturesState.h"
#include "village/buildings/BuildingInfo.h"

void PopupOpenBehaviour::OnClick() {
    const bool bridged = Assets::Load<BuildingInfo>(bridgeInfo)->IsBuilt();
    // When this object stands for the bridge itself, its popup has no more use once the bridge is
    // built.
    if (!FeaturesState::Instance()->PremiumIslandsOn() || (bridged && popupName == bridgePopupName))
        return;
    if (UserProgress::Current()->IsItemPurchased(islandId)) {
        Q_EMIT popupRequested(bridged ? popupName : bridgePopupName);
    } else {
        Q_EMIT popupRequested(islandPopupName);
    }
}
