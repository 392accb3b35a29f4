/*
 * Grows a building's crop against a saved end time and hands it over as goods. Awake and Start
 * find the site and restore its timer, Update compares the end time with the clock until the crop
 * is ready, and CollectProduct pays out and starts the next period. Upgrades and the speed-up
 * change the same end time. hasProduct_ separates growing from waiting to be collected.
 */
#include "village/production/GoodsProductionBehaviour.h"

#include "core/ads/AdwellController.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "village/VillageGameState.h"
#include "village/VillageLayout.h"
#include "village/VillageProgress.h"

namespace {

constexpr int kEmeraldChancePercent = 20;

VillageTimers& Timers() {
    return VillageGameState::Instance()->villageTimers;
}

} // namespace

void GoodsProductionBehaviour::Awake() {
    // The timer is saved under this key, so changing the suffix would lose track of timers already
    // saved.
    uniqueName = building_ + "-GoodsTimer";
    site_ = VillageLayout::Get().Site(building_);
    // Listens to all levels, since each has its own built event.
    for (const SiteLevel& level : site_->levels)
        level.buildingInfo->onBuiltEvent.Add(this, &GoodsProductionBehaviour::OnUpgrade);
    OnSpeedUpRewardReceived.Add(this, &GoodsProductionBehaviour::OnSpeedUpAdsDidFinish);
}

void GoodsProductionBehaviour::OnEnable() {
    TakeLevel();
    // Both must be positive; Update also divides by the period.
    if (productionPeriod > 0 && productionAmount > 0)
        return;
    Log::Warning("Production settings are not configured properly");
    SetEnabled(false);
}

void GoodsProductionBehaviour::Start() {
    RestoreTimer();
}

void GoodsProductionBehaviour::Update() {
    // A ready crop needs no countdown; collecting it clears the flag and lets the timer run again.
    if (hasProduct_)
        return;
    const double remaining = RemainingTime();
    // With a period of 600 and 150 left, growth is 1 - 0.25 = 0.75. The clamp holds it at 1 once
    // the time has passed.
    growth_ = std::clamp(1 - static_cast<float>(remaining) / productionPeriod, 0.0F, 1.0F);
    const QString timer = FormatMinutesSeconds(remaining);
    // Update runs far more often than the text changes, so the signal waits for a different text.
    if (std::exchange(timer_, timer) != timer)
        Q_EMIT timerUpdate();
    UpdateProductsTimer();
}

void GoodsProductionBehaviour::OnDisable() {
    // A crop left uncollected raises the alert again as the building is disabled.
    if (!hasProduct_)
        return;
    Log::Info("HasProduct");
    activateAlert.Raise();
}

bool GoodsProductionBehaviour::IsBuilt() const {
    return site_->Standing() != nullptr;
}

void GoodsProductionBehaviour::TakeLevel() {
    // An unbuilt site takes the numbers of its first level, so that there are valid settings
    // before it stands.
    const SiteLevel& level = IsBuilt() ? *site_->Standing() : site_->levels.first();
    productionAmount = level.productionAmount;
    productionPeriod = level.productionPeriod;
    Publish(harvest_, productionAmount + VillageProgress::Instance()->additionalGoodsBonus);
}

// A new level keeps the crop of the one before, unless its own would be ready sooner.
void GoodsProductionBehaviour::OnUpgrade() {
    TakeLevel();
    // A newly built site has no earlier crop to keep, so it starts empty with a full period.
    if (site_->Standing()->buildingInfo->isFirstLvl) {
        SetHasProduct(false);
        ResetTimer();
    } else if (RemainingTime() > productionPeriod) {
        // With a new period of 300, a crop with 450 left restarts at 300, while one with 200 left
        // keeps its time.
        ResetTimer();
    } else {
        Log::Info("{0} productionTime of previous level was restored after upgrade: {1}", building_,
                  FormatMinutesSeconds(RemainingTime()));
    }
}

void GoodsProductionBehaviour::RestoreTimer() {
    TakeLevel();
    const std::optional<DateTime> saved = Timers().TryGetVillageTimer(uniqueName);
    if (!saved)
        return ResetTimer();
    // The end time is absolute, so time spent away counts. A moment already past makes the crop
    // ready at the next Update.
    productionTime = *saved;
    Log::Info("{0} restored successfully. Production time: {1}", uniqueName, productionTime.ToString());
    // More time left than one whole period cannot come from the current level's settings.
    if (RemainingTime() > productionPeriod) {
        Log::Info("{0} was upgraded. ResetTimer()", uniqueName);
        ResetTimer();
    }
}

void GoodsProductionBehaviour::ResetTimer() {
    productionTime = Clock::Now().AddSeconds(productionPeriod);
    Timers().SaveVillageTimer(uniqueName, productionTime);
    Log::Info("{0} timer saved. Production time: {1}", uniqueName, productionTime.ToString());
}

double GoodsProductionBehaviour::RemainingTime() const {
    // In seconds, and negative once the end time has passed.
    return productionTime - Clock::Now();
}

void GoodsProductionBehaviour::UpdateProductsTimer() {
    if (RemainingTime() <= 0)
        SetHasProduct(true);
}

void GoodsProductionBehaviour::SetHasProduct(bool hasProduct) {
    // Repeated calls with the same state send no signals and raise no second alert.
    if (hasProduct == hasProduct_)
        return;
    Publish(hasProduct_, hasProduct);
    if (hasProduct) {
        Q_EMIT productionComplete(productionAmount);
        activateAlert.Raise();
    } else {
        Q_EMIT productionRestart();
    }
}

void GoodsProductionBehaviour::CollectProduct() {
    if (!hasProduct_)
        return Log::Warning("Can't collect goods! Has no product yet!");
    VillageProgress* village = VillageProgress::Instance();
    VillageGameState* store = VillageGameState::Instance();
    // A full store refuses the harvest, and the crop stays ready for later.
    if (village->Goods() >= store->MaxGoodsAmount()) {
        Log::Warning("Can't collect crop due to goods limit! {0}", store->MaxGoodsAmount());
        Q_EMIT collectFailed("Alert (StorageLimit)");
        return;
    }

    // Cut to the room left: a crop of 10 with 95 of 100 in store gives 5, and the other 5 are lost
    // as the crop is cleared. The check above guarantees at least 1 of room.
    const auto amount =
        static_cast<int>(std::min<qint64>(productionAmount, qint64{store->MaxGoodsAmount()} - village->Goods()));
    Log::Info("{0} Crop collected! +{1}", building_, amount);
    Q_EMIT collectSucceeded();
    SetHasProduct(false);
    // The next period counts from the moment of collecting, not from when the crop became ready.
    ResetTimer();
    // Rolled once for each successful harvest, and skipped when the village has no such bonus.
    if (village->emeraldsOnGatherBonus >= 1 && Random::Chance(kEmeraldChancePercent))
        village->AddEmeralds(village->emeraldsOnGatherBonus);
    store->AddGoods(amount);
    OnCollectProduct.Raise(amount);
}

void GoodsProductionBehaviour::SpeedupTimer() {
    // Without an ads controller the speed-up is granted at once.
    if (AdwellController* ads = AdwellController::Instance())
        ads->ShowRewardedAd(
            this, [this] { OnSpeedUpAdsDidFinish(); }, "Harvest");
    else
        OnSpeedUpAdsDidFinish();
}

void GoodsProductionBehaviour::OnSpeedUpAdsDidFinish() {
    // Ends the wait without touching hasProduct_: the next Update finds no time left and completes
    // the crop in the usual way. Saving the time keeps the speed-up across a restart.
    productionTime = Clock::Now();
    Timers().SaveVillageTimer(uniqueName, productionTime);
}
