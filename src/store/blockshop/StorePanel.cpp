/*
 * Runs the block shop: it makes the rows once, then refreshes them on enabling and on every
 * update. A row's purchase comes back here, goes on to the ladder and refreshes all rows. The gift
 * is drawn once per opening, and again after each video; `isRewardUpdated` guards that draw.
 * Closing clears the dots and allows a new gift.
 */
#include "store/blockshop/StorePanel.h"

#include "core/ads/AdwellController.h"
#include "engine/Localization.h"
#include "engine/Random.h"
#include "field/ladder/MergeController.h"
#include "items/model/ItemSO.h"
#include "store/front/StoreFeedback.h"

namespace {

constexpr int kRungsBelowBest = 2;

} // namespace

StorePanel::StorePanel() {
    // Rows exist for every rung that can ever go on sale, so level n sits at index n - 1; a ladder
    // of 10 gives levels 1 to 8.
    for (int level = 1; level <= MergeController::Instance()->MaxPossibleBlock() - kRungsBelowBest; ++level) {
        previews.append(new StoreItem(level, this));
        previews.last()->OnPurchase.Add(this, &StorePanel::OnPurchaseComplete);
    }
}

void StorePanel::Awake() {
    MergeController::UnlockedNewLevel.Add(this, &StorePanel::OnNewLevelUnlocked);
}

void StorePanel::UpdateButtons() {
    // The exchange uses the request up, so that one reset clears the alerts just once.
    if (std::exchange(*reset, false))
        ClearAlerts();
    const MergeController& ladder = *MergeController::Instance();
    // With a best rung of 5, levels 1 to 3 get their preset and the others null, which also locks
    // rows again if the best falls.
    for (StoreItem* item : previews)
        item->SetPreset(item->id <= ladder.MaxOpenLevel() - kRungsBelowBest ? ladder.GetPresset(item->id) : nullptr);
}

void StorePanel::ShowStore() {
    Publish(giftUnlocked_, MergeController::Instance()->MaxOpenLevel() > 0);
    if (giftUnlocked_)
        return UpdateReward();
    Publish(rewardBlockText, StoreItem::defaultName);
    Publish(rewardBlockImage, defaultImage);
    Publish(rewardGift, {});
}

void StorePanel::OnClose() {
    ClearAlerts();
    isRewardUpdated = false;
}

void StorePanel::ClearAlerts() {
    Publish(alertIcon, false);
    OnStoreClose.Raise(false);
}

void StorePanel::OnPurchaseComplete(MergePreset* preset) {
    MergeController::Instance()->SetCurrent(preset);
    MergeController::Instance()->OnPurchaseCompleted(preset);
    UpdateButtons();
}

void StorePanel::UpdateReward() {
    // Without this guard, showing the store again would change a gift the player has already seen.
    if (std::exchange(isRewardUpdated, true))
        return;
    currentRewardIndex = GenerateRewardBlock();
    const MergePreset& gift = *MergeController::Instance()->GetPresset(currentRewardIndex);
    Publish(rewardBlockImage, gift.Icon);
    Publish(rewardBlockText, Localization::Translate(gift.Item->localizationKey).toUpper());
    Publish(rewardGift, gift.EngTitle == "Coal" ? coalGiftSprite : defaultGiftSprite);
}

int StorePanel::GenerateRewardBlock() {
    // The lowest and the highest gift by the best rung; beyond the table, one of the five rungs below the best.
    constexpr std::array<std::pair<int, int>, 11> kEarlyGifts{
        {{1, 3}, {1, 1}, {1, 2}, {1, 3}, {1, 3}, {2, 4}, {2, 5}, {3, 6}, {4, 6}, {4, 7}, {4, 8}}};
    constexpr int kLateChoices = 5;
    // The floor of 0 keeps the table index valid. A best of 6 draws from 2 to 5; a best of 12 is
    // beyond the table and draws from 7 to 11.
    const int best = std::max(0, MergeController::Instance()->MaxOpenLevel());
    const auto [lowest, highest] =
        best < std::ssize(kEarlyGifts) ? kEarlyGifts[best] : std::pair(best - kLateChoices, best - 1);
    return Random::Int(lowest, highest + 1);
}

void StorePanel::OnWatchAdsClick() {
    // Asked before the video, so that nobody watches one with no room for the block.
    if (StoreFeedback::RequireFieldSpace())
        AdwellController::Instance()->ShowRewardedAd(
            this, [this] { OnAdsDidFinish(); }, "StoreBlock");
}

void StorePanel::OnAdsDidFinish() {
    isRewardUpdated = false;
    // Hands out the gift that was on show; UpdateReward must come after, as it draws a new index.
    MergeController::Instance()->OnRewardUsed(currentRewardIndex);
    UpdateReward();
}

void StorePanel::OnNewLevelUnlocked(bool value, int level) {
    // The first two rungs put nothing on sale. Reaching level 5 puts level 3 on sale, at index 2;
    // value() gives null for an index outside the list.
    if (level <= kRungsBelowBest)
        return;
    Publish(alertIcon, value);
    if (StoreItem* newlyOnSale = previews.value(level - kRungsBelowBest - 1); newlyOnSale && value)
        newlyOnSale->HighlightItem(true);
}
