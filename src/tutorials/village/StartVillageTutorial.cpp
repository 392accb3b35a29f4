/*
 * Starts two walkthroughs that lead to the village button. Start tries both at once and then ties
 * each to an event, so that a condition not met yet is tested again later. The birch walkthrough
 * first gets the block from the field into the chest, unless one is there already, and gives up if
 * that cannot be done. The in-progress flags keep the two apart and tell VillageTutorialController
 * which tour to run.
 */
#include "tutorials/village/StartVillageTutorial.h"

#include "core/progress/UserProgress.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/buttonbar/ButtonsScrollController.h"
#include "field/grid/BlockSpawner.h"
#include "field/ladder/MergeController.h"
#include "field/ladder/NewBlockPreview.h"
#include "items/chest/InventoryService.h"
#include "items/model/ItemsUtils.h"
#include "quests/cards/CardView.h"
#include "tutorials/WalkthroughFlags.h"
#include "village/buttons/ShowVillage.h"

namespace {

constexpr double kLandingWait = 1.5;

const ItemSO* Birch() {
    return ItemsUtils::Instance()->GetItemByName("birch");
}

BrickController* BirchOnField() {
    const QList<BrickController*> blocks = GameController::Instance()->Grid().Blocks();
    // Compares the level alone and takes the first match, so with several birches on the field the
    // cue points at one of them.
    const auto found = std::ranges::find(blocks, StartVillageTutorial::cltblVillageStartBlock, &BrickController::Level);
    return found == blocks.end() ? nullptr : *found;
}

// The two share the village button, so each waits for its next occasion while the other runs.
bool IsEitherRunning() {
    return VillageTutorialInProgress.Value() || CltblVillageTutorialInProgress.Value();
}

} // namespace

void StartVillageTutorial::Start() {
    StartTutorial();
    StartCollectibleTutorial(MergeController::Instance()->MaxOpenLevel());
    UserProgress::OnBricksAmountUpdated.Add(this, &StartVillageTutorial::StartTutorial);
    CardView::OnCardShown.Add(this, &StartVillageTutorial::StartCollectibleTutorial);
}

void StartVillageTutorial::StartTutorial() {
    const UserProgress* progress = UserProgress::Current();
    // The in-progress test also keeps a repeated event from starting a run again while it is under
    // way.
    if (progress->VillageTutorialPassed() || progress->BuildingBlocks() < ShowVillage::kBricksToEnter ||
        IsEitherRunning())
        return;
    VillageTutorialInProgress.SetValue(true);
    PointAtVillage("Tutorial.OpenVillage", &StartVillageTutorial::EndVillage);
}

void StartVillageTutorial::EndVillage() {
    // VillageTutorialInProgress stays set, because the controller in the village picks its tour by
    // it and clears it at the tour's end.
    SendStage(31);
    Finish();
    LockField(false);
}

void StartVillageTutorial::StartCollectibleTutorial(int level) {
    if (UserProgress::Current()->CollectibleVillageTutorialPassed() || level < cltblVillageStartBlock ||
        IsEitherRunning())
        return;
    CltblVillageTutorialInProgress.SetValue(true);
    EnableButtons(false);
    const InventoryService* chest = InventoryService::Instance();
    if (chest->GetItemCount(Birch()) > 0)
        OpenVillage();
    else if (!chest->HasFreeSpace())
        ForceEndCollectibleVillage();
    else if (level == cltblVillageStartBlock)
        MoveToChest();
    else
        StartRoutine(BirchOnField() ? WaitForSpawn() : ForceOpen());
}

Routine StartVillageTutorial::WaitForSpawn() {
    co_await Seconds(kLandingWait);
    MoveToChest();
}

Routine StartVillageTutorial::ForceOpen() {
    GameController::Instance()->Spawner().SpawnBrick(cltblVillageStartBlock, BrickType::Default, false, true);
    co_await Seconds(kLandingWait);
    MergeController::Instance()->ForceBlockOpen(cltblVillageStartBlock);
    Await(NewBlockPreview::OnBricksMerge, &StartVillageTutorial::MoveToChest);
}

void StartVillageTutorial::MoveToChest() {
    // A quick player may have put it away already.
    if (InventoryService::Instance()->GetItemCount(Birch()) > 0)
        return OpenVillage();
    BrickController* birch = BirchOnField();
    if (!birch || !InventoryService::Instance()->HasFreeSpace())
        return ForceEndCollectibleVillage();
    // All blocks are frozen first and the birch is thawed after; the other way round, the birch
    // would be frozen too.
    FreezeBlocks(true);
    birch->SetBlockDragging(false);
    // Moves within the field are locked while the way into the chest stays open, which leaves the
    // birch the chest or a merge.
    GameController::Instance()->blockDragging = true;
    GameController::Instance()->blockChestDragging = false;
    Show({"Village.TutorialMoveBirch", Gesture::Drag, birch, Named("ChestButton")});
    // It can still be merged into a twin. The field is looked at again once that merge is through.
    Await(GameController::OnMerge, [this] { After(0, [this] { MoveToChest(); }); });
    // This has to follow Await, which replaces wait_ and would drop a handler added before it.
    Meanwhile(GameController::OnChestItemAdded, [this](const Item& item, int) { OnChestItemAdded(item); });
}

// Anything else is a monster's drop, which may have taken the last free slot.
void StartVillageTutorial::OnChestItemAdded(const Item& item) {
    if (item.itemSO == Birch())
        OpenVillage();
    else if (!InventoryService::Instance()->HasFreeSpace())
        ForceEndCollectibleVillage();
}

void StartVillageTutorial::OpenVillage() {
    FreezeBlocks(false);
    // The press awaited in here replaces the merge and chest handlers of MoveToChest, so neither
    // can interfere any more.
    PointAtVillage("Village.TutorialGoVillage", &StartVillageTutorial::EndCollectibleVillage);
    UserProgress::Current()->SetCollectibleVillageTutorialPassed(true);
}

// The village has read the flag by now.
void StartVillageTutorial::EndCollectibleVillage() {
    EndVillage();
    CltblVillageTutorialInProgress.SetValue(false);
}

void StartVillageTutorial::ForceEndCollectibleVillage() {
    // This can be reached before or after the blocks are frozen, so both locks are lifted in
    // either case. The walkthrough then counts as passed and is not offered again.
    Finish();
    FreezeBlocks(false);
    LockField(false);
    CltblVillageTutorialInProgress.SetValue(false);
    UserProgress::Current()->SetCollectibleVillageTutorialPassed(true);
}

void StartVillageTutorial::PointAtVillage(const QString& text, void (StartVillageTutorial::*step)()) {
    buttonsScrollController->Reset();
    // The hold comes before Named(), which knows just the buttons seen by the last hold.
    // AskForPress then frees the village button alone.
    EnableButtons(false);
    // Also closes the way into the chest that MoveToChest left open.
    LockField(true);
    AskForPress(Named("VillageButtonImage"), text, step);
}
