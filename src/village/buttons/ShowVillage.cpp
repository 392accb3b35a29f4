/*
 * Either raises OnVillageEnable or tells the player how many bricks are still missing.
 */
#include "village/buttons/ShowVillage.h"

#include "core/progress/UserProgress.h"
#include "engine/Format.h"
#include "engine/Localization.h"
#include "engine/Saturating.h"
#include "field/GameController.h"
#include "tutorials/WalkthroughFlags.h"

void ShowVillage::Show() {
    const UserProgress* progress = UserProgress::Current();
    const int missing = SaturatingSubtract(kBricksToEnter, progress->BuildingBlocks());
    // A passed tutorial opens the village whatever the brick count; before that, the tutorial must
    // be running and the bricks sufficient. With 12 bricks the notice says 18.
    if (progress->VillageTutorialPassed() || (missing <= 0 && VillageTutorialInProgress.Value()))
        return OnVillageEnable.Raise();
    GameController::Instance()->ShowNotificationPopup(
        Format(Localization::Translate("Notifications.BlocksNeeded"), missing));
}
