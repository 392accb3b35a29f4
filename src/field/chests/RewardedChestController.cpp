/*
 * Counts the blocks that spawn and decides from that count, the remote settings and the saved
 * daily record whether a rewarded chest may come. Asking through NeedToSpawn changes nothing;
 * SpawnChest is what restarts the count and uses up one of the day's chests. The popup and the
 * analytics calls only report on the chest.
 */
#include "field/chests/RewardedChestController.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/remote/RemoteConfigKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Clock.h"
#include "engine/Popups.h"
#include "engine/Saturating.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/chests/RewardedChestRoulette.h"
#include "field/grid/FieldGrid.h"
#include "field/ladder/MergeController.h"
#include "store/offers/OffersState.h"

namespace {
constexpr double kShortestGap = 10 * 60;
}

void RewardedChestController::Start() {
    // These settings are read once, so values that change later have no effect until the next
    // Start.
    _startLvl = SkyconfInitializer::GetIntValue(RemoteConfigKeys::RW_CHEST_START_LVL);
    _dailyFreq = SkyconfInitializer::GetIntValue(RemoteConfigKeys::RW_CHEST_FREQ);
    _dailyCap = SkyconfInitializer::GetIntValue(RemoteConfigKeys::RW_CHEST_CAP);
    GameController::OnBrickSpawn.Add(this, &RewardedChestController::UpdateSpawnCounter);
    // A reel still owed from an earlier run opens right away.
    RewardedChestRoulette::OpenUnpaid();
}

bool RewardedChestController::NeedToSpawn() const {
    OffersState& offers = *OffersState::Instance();
    // _dailyFreq is the number of blocks that must have spawned since the last chest, and zero
    // switches the chest off. With a frequency of 30 and a cap of 5, the thirtieth block makes a
    // chest possible as long as fewer than five were counted for the day and the other conditions
    // hold.
    return _startLvl != kNever && _dailyFreq != 0 && MergeController::Instance()->MaxOpenLevel() >= _startLvl &&
           offers.RwChestDailySeenCount() < _dailyCap && Clock::UtcNow() - offers.RwChestLastSeenDT() >= kShortestGap &&
           !IsOtherEventActive() && _mergeCount >= _dailyFreq;
}

bool RewardedChestController::IsOtherEventActive() {
    return std::ranges::any_of(GameController::Instance()->Grid().Blocks(), [](const BrickController* block) {
        // A damaged-weapon chest on the field does not hold a rewarded one back.
        return IsEventChest(block->Type()) && block->Type() != BrickType::DamagedWeapon;
    });
}

void RewardedChestController::SpawnChest() {
    _mergeCount = 0;
    OffersState& offers = *OffersState::Instance();
    offers.SetRwChestDailySeenCount(SaturatingAdd(offers.RwChestDailySeenCount(), 1));
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::RwChestSpawn);
    LogOffer("Shown");
}

void RewardedChestController::ShowPopup() {
    Popups::Show(popupName);
    LogOffer("Opened");
}

void RewardedChestController::LogOffer(const QString& state) {
    SkyconfInitializer::LogEvent(SkyconfEventKeys::RewardedChest, {{"State", state}});
}
