/*
 * Sends the player from the field to the block shop, and on return has a box opened. StartTutorial
 * sets StoreTutorialInProgress and locks the field; the shop's own walkthrough then calls either
 * OpenChest, which ends in a pass, or Release, which gives up. Both ways go through Release, which
 * unlocks the field and clears the flag.
 */
#include "tutorials/blockshop/StartStoreTutorial.h"

#include "core/progress/UserProgress.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/grid/FieldGrid.h"
#include "field/ladder/MergeController.h"
#include "tutorials/WalkthroughFlags.h"

namespace {

constexpr int kStartLevel = 7;

// Level 7 is enough by itself, while from level 8 on the collectible village walkthrough has to be
// passed as well. The album's walkthrough comes first in both cases.
bool IsDue(int level) {
    const UserProgress* progress = UserProgress::Current();
    return !progress->StoreTutorialPassed() && progress->CollectionsTutorialPassed() &&
           (level == kStartLevel || (level > kStartLevel && progress->CollectibleVillageTutorialPassed()));
}

} // namespace

void StartStoreTutorial::Start() {
    MergeController::UnlockedNewLevel.Add(this, &StartStoreTutorial::StartTutorial);
    UserProgress::OnCollectionTutorialPassed.Add(
        this, [this] { StartTutorial(true, MergeController::Instance()->MaxOpenLevel()); });
}

void StartStoreTutorial::StartTutorial(bool initial, int level) {
    const bool busy =
        VillageTutorialInProgress.Value() || CltblVillageTutorialInProgress.Value() || StoreTutorialInProgress.Value();
    // A refused attempt is not queued. The next one comes with another unlocked level or with the
    // pass of the album's walkthrough.
    if (!initial || busy || !IsDue(level) || !MergeController::Instance()->FreeSpace)
        return;
    StoreTutorialInProgress.SetValue(true);
    EnableButtons(false);
    FreezeBlocks(true);
    LockField(true);
    AskForPress(Named("StoreButton"), "Tutorial.OpenStore", &StartStoreTutorial::MovedToStore);
}

void StartStoreTutorial::MovedToStore() {
    SendStage(45);
    Finish();
}

void StartStoreTutorial::OpenChest() {
    EnableButtons(false);
    for (BrickController* block : GameController::Instance()->Grid().Blocks()) {
        // The purchase is not tracked, so any unopened block of the bought level will do, even one
        // that was there before.
        if (block->Open() || block->Level() != kBoughtLevel)
            continue;
        block->SetBlockDragging(false);
        Show(Cue::Tap("Tutorial.OpenStoreChest", block));
        Meanwhile(block->OpenClick, [this] { EndTutorial(); });
    }
}

void StartStoreTutorial::EndTutorial() {
    SendStage(47);
    Release();
    UserProgress::Current()->SetStoreTutorialPassed(true);
}

void StartStoreTutorial::Release() {
    Finish();
    LockField(false);
    FreezeBlocks(false);
    StoreTutorialInProgress.SetValue(false);
}
