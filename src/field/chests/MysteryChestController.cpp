/*
 * Arms a trigger when a listed level is reached, answers whether a chest may be placed, and takes
 * the chest off the field again. The offer's item, count and id are copied from the asset at
 * construction, while purchases and expiries are read from the player's progress. The block set
 * through SetMysteryChest ties the steps together: while it exists no new level arms the trigger,
 * and without it DestroyChest does nothing.
 */
#include "field/chests/MysteryChestController.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/progress/UserProgress.h"
#include "engine/Popups.h"
#include "engine/SavedDocument.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/grid/FieldGrid.h"
#include "field/ladder/MergeController.h"
#include "items/model/ItemSO.h"

namespace {

constexpr std::array kTriggerBlockLevels{5, 8, 11, 14, 17, 20, 23, 26};
constexpr int kMostShowings = 2;

struct MysteryOffer : Asset {
    void Members(Record& record) override {
        record("CurrentId", CurrentId);
        record("CurrentItem", CurrentItem);
        record("CurrentItemCount", CurrentItemCount);
    }

    QString CurrentId;
    ItemSO* CurrentItem = nullptr;
    int CurrentItemCount = 0;
};

// The progress counts the showings of the offer that runs.
const bool kListed = SavedTables::Declare(
    "mystery chest", [] { return QStringList{Assets::Load<MysteryOffer>("MysteryChest")->CurrentId}; });

} // namespace

MysteryChestController::MysteryChestController() {
    const MysteryOffer& offer = *Assets::Load<MysteryOffer>("MysteryChest");
    CurrentId = offer.CurrentId;
    CurrentItem = offer.CurrentItem;
    CurrentItemCount = offer.CurrentItemCount;
}

void MysteryChestController::Start() {
    UserProgress::Current()->OnMysteryChestInit();
    MergeController::UnlockedNewLevel.Add(this, &MysteryChestController::SetTrigger);
    // A reset forgets the block without counting an expiry, unlike DestroyChest, and also drops a
    // trigger that was armed in the old game.
    GameController::OnGameReset.Add(this, [this] {
        SetMysteryChest(nullptr);
        triggerReached = false;
    });
}

BrickController* MysteryChestController::MysteryChest() const {
    // The pointer is kept as a QObject because the header only declares BrickController. The cast
    // holds since SetMysteryChest accepts no other type, and the QPointer turns null by itself
    // when the block is deleted.
    return static_cast<BrickController*>(block_.data());
}

void MysteryChestController::SetMysteryChest(BrickController* block) {
    block_ = block;
}

void MysteryChestController::SetTrigger(bool value, int level) {
    if (value && std::ranges::count(kTriggerBlockLevels, level) > 0 && !block_)
        triggerReached = true;
}

bool MysteryChestController::NeedToSpawn() {
    const auto record = UserProgress::Current()->GetCurrentMysteryChest();
    // The exchange stands first so that the trigger is cleared even when a later condition fails.
    // An offer with one expiry may still come, one with two may not.
    return std::exchange(triggerReached, false) && record.boughtCount <= 0 && record.expiredCount < kMostShowings;
}

void MysteryChestController::ShowPopup() {
    Popups::Show(popupName);
}

void MysteryChestController::DestroyChest() {
    BrickController* block = MysteryChest();
    if (!block)
        return;
    // Forgotten first, so a second call finds no block and cannot count another expiry.
    SetMysteryChest(nullptr);
    GameController::Instance()->Grid().DestroyBrick(block);
    UserProgress& progress = *UserProgress::Current();
    progress.OnMysteryChestExpire();
    // Sent after the expiry is recorded, so that spawnCount is read from the updated record.
    AnalyticsInitializer::SendEvent(
        AnalyticsEventKeys::MysteryChestExpire,
        {{"id", CurrentId}, {"spawnCount", progress.GetCurrentMysteryChest().expiredCount}});
}
