/*
 * Listens for new block levels until the set one is reached, then shows the gift popup.
 */
#include "tutorials/gifts/CoalTutorialController.h"

#include "engine/Popups.h"
#include "field/ladder/MergeController.h"
#include "field/ladder/NewBlockPreview.h"

void CoalTutorialController::Start() {
    if (MergeController::Instance()->MaxOpenLevel() < BLOCK_LVL)
        NewBlockPreview::OnBricksMerge.Add(this, &CoalTutorialController::StartTutorial);
}

void CoalTutorialController::StartTutorial(int level) {
    // Lower levels keep the handler; a higher one removes it without a popup.
    if (level < BLOCK_LVL)
        return;
    NewBlockPreview::OnBricksMerge.Remove(this);
    if (level == BLOCK_LVL)
        Popups::Show(rewardPopupName);
}
