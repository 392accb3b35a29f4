/*
 * Locks the field and asks for a press of the collection button once the player's level allows it.
 * It tries at start, at every newly unlocked level and after the collectible village walkthrough,
 * and StartTutorial turns away attempts that are too early or repeated.
 * CollectionTutorialInProgress is set here and outlasts the press; the walkthrough inside the
 * album clears it.
 */
#include "tutorials/album/StartCollectionsTutorial.h"

#include "collections/album/CollectionButton.h"
#include "core/progress/UserProgress.h"
#include "engine/Log.h"
#include "engine/SavedNames.h"
#include "field/buttonbar/ButtonsScrollController.h"
#include "field/ladder/MergeController.h"
#include "tutorials/WalkthroughFlags.h"
#include "tutorials/village/StartVillageTutorial.h"
#include "village/VillageProgress.h"

void StartCollectionsTutorial::Start() {
    const auto startAtHighest = [this] { StartTutorial(MergeController::Instance()->MaxOpenLevel()); };
    MergeController::UnlockedNewLevel.Add(this, [this](bool, int level) { StartTutorial(level); });
    UserProgress::OnCltblVillageTutorialPassed.Add(this, startAtHighest);
    startAtHighest();
}

void StartCollectionsTutorial::StartTutorial(int level) {
    const UserProgress* progress = UserProgress::Current();
    // An attempt held back here is not lost: passing the collectible village walkthrough tries
    // again with the highest open level.
    const bool towerFirst =
        level >= StartVillageTutorial::cltblVillageStartBlock && !progress->CollectibleVillageTutorialPassed();
    if (level < CollectionButton::UNLOCK_LVL || towerFirst || progress->CollectionsTutorialPassed() ||
        CollectionTutorialInProgress.Value())
        return;
    CollectionTutorialInProgress.SetValue(true);
    RollBackReward();
    buttonsScrollController->Reset();
    EnableButtons(false);
    LockField(true);
    AskForPress(Named("CollectionButton"), "Window.Collection.Tip", &StartCollectionsTutorial::MovedToCollections);
}

void StartCollectionsTutorial::MovedToCollections() {
    Finish();
    LockField(false);
}

void StartCollectionsTutorial::RollBackReward() {
    UserProgress* progress = UserProgress::Current();
    const auto [type, count] = progress->CollectionTutorialReward();
    if (type == "Income") {
        // Takes no more than is held, so the unsigned subtraction cannot wrap: with 30 coins left
        // of a gift of 50, min gives 30 and the balance becomes 0.
        progress->SetCoins(progress->Coins() - std::min(count, progress->Coins()));
        Log::Info("Collection tutorial has been unfinished: removed {0} coins", count);
    } else if (type == "Emerald") {
        VillageProgress* village = VillageProgress::Instance();
        // A negative balance counts as 0, since it would turn into a huge number in the quint64
        // comparison below.
        const int held = std::max(0, village->Emeralds());
        village->SetEmeralds(held - static_cast<int>(std::min<quint64>(count, held)));
        Log::Info("Collection tutorial has been unfinished: removed {0} emeralds", count);
    } else if (!type.isEmpty()) {
        Saved::Unknown("walkthrough gift", type);
    }
    // Clearing the record keeps the same gift from being taken back a second time.
    if (!type.isEmpty())
        progress->SetCollectionTutorialReward({});
}
