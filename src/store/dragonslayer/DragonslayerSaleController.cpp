/*
 * Drives the sale from stage to stage, mostly by events. Start subscribes to landing blocks and,
 * if need be, to new levels; the block counter spawns the monster itself or leaves that to Update;
 * the kill leads through the reward popup to SpawnChest. Whether the fight is already past is read
 * from UserProgress and from chest_, which SetDragonslayerChest fills in. Handlers unsubscribe
 * once their stage is done.
 */
#include "store/dragonslayer/DragonslayerSaleController.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/progress/UserProgress.h"
#include "core/remote/RemoteConfigKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Log.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/grid/BlockSpawner.h"
#include "field/grid/FieldGrid.h"
#include "field/ladder/MergeController.h"
#include "field/monsters/MonsterFight.h"
#include "field/monsters/MonsterPreset.h"
#include "field/monsters/MonstersController.h"
#include "store/catalogue/PremiumShopUtils.h"
#include "store/dragonslayer/DragonSlayerChest.h"
#include "store/front/PremiumStoreInitializer.h"
#include "store/front/StoreFeedback.h"
#include "store/sales/SaleController.h"

namespace {

const QString rewardPopupName = QStringLiteral("DragonSlayerRewardPopup");
const QString salePopupName = QStringLiteral("DragonSlayerSalePopup");
constexpr int kBlocksBeforeMonster = 4;

// SaleId must name a product of the catalogue, since the result is dereferenced here.
const PremiumStorePreset& Product() {
    return *PremiumShopUtils::Instance()->GetPresetById(DragonslayerSaleController::SaleId);
}

bool IsExpired() {
    return UserProgress::Current()->IsSaleExpired(DragonslayerSaleController::SaleId);
}

bool IsInStore() {
    return UserProgress::Current()->ActiveSale() == DragonslayerSaleController::SaleId;
}

void ReportAppearance(const char* placement) {
    SkyconfInitializer::LogEvent(SkyconfEventKeys::DragonChest, {{"Placement", placement}, {"Action", "Appear"}});
}

} // namespace

int DragonslayerSaleController::OnFieldDuration() {
    return SkyconfInitializer::GetIntValue(RemoteConfigKeys::DRAGON_CHEST_ONFIELD_DURATION);
}

int DragonslayerSaleController::OutFieldDuration() {
    return SkyconfInitializer::GetIntValue(RemoteConfigKeys::DRAGON_CHEST_OUTFIELD_DURATION);
}

void DragonslayerSaleController::Awake() {
    // Read once, before Start relies on it, whereas the two durations are asked for again at each
    // use.
    TRIGGER_LVL = SkyconfInitializer::GetIntValue(RemoteConfigKeys::DRAGON_CHEST_SPAWN_LVL);
}

void DragonslayerSaleController::Start() {
    // One positive duration is enough to go on. Returning before the subscriptions means that no
    // block or level can start the fight later.
    if (!IsFightAhead() || TRIGGER_LVL < 1 || (OnFieldDuration() <= 0 && OutFieldDuration() <= 0))
        return SetEnabled(false);
    Log::Info("Start: subscribed to events");
    GameController::OnBrickSpawn.Add(this, &DragonslayerSaleController::CheckSpawnCounter);
    needToSpawn = IsAvailableToSpawn();
    // A player who is already far enough goes straight to counting blocks; only the others wait
    // for a level.
    if (!needToSpawn)
        MergeController::UnlockedNewLevel.Add(this, &DragonslayerSaleController::CheckSpawnTrigger);
}

bool DragonslayerSaleController::IsAvailableToSpawn() const {
    // With a trigger of 10 this holds from level 9 on. The first test is needed because an unset
    // trigger of 0 would pass the second at any level from -1 up.
    return TRIGGER_LVL >= 1 && MergeController::Instance()->MaxOpenLevel() >= TRIGGER_LVL - 1;
}

bool DragonslayerSaleController::IsFightAhead() const {
    return !IsExpired() && !IsInStore() && !chest_;
}

void DragonslayerSaleController::CheckSpawnTrigger(bool value, int /*level*/) {
    // The fight is checked again because the sale may have ended, or a chest appeared, since
    // Start.
    if (!value || !IsAvailableToSpawn() || !IsFightAhead())
        return;
    needToSpawn = true;
    MergeController::UnlockedNewLevel.Remove(this);
}

void DragonslayerSaleController::CheckSpawnCounter() {
    // The increment stands last in the condition, so blocks count only while a spawn is wanted:
    // the first three return here and the fourth goes on.
    if (!needToSpawn || IsExpired() || ++spawnCounter < kBlocksBeforeMonster)
        return;
    const bool freeSpace = MergeController::Instance()->FreeSpace;
    // Subscription and count are both kept, so the fifth block simply tries again.
    if (freeSpace && MonsterFight::Instance()->HasMonster())
        return;
    needToSpawn = false;
    GameController::OnBrickSpawn.Remove(this);
    if (freeSpace) {
        SpawnMonster();
    } else {
        // Without free space the blocks are no longer listened to, and Update watches for room
        // instead.
        needToSpawnMonster = true;
    }
}

void DragonslayerSaleController::Update() {
    // Room, no other monster and an unexpired sale must coincide in one frame; until they do, the
    // flag stays up.
    if (needToSpawnMonster && MergeController::Instance()->FreeSpace && !MonsterFight::Instance()->HasMonster() &&
        !IsExpired()) {
        Log::Info("spawning monster");
        SpawnMonster();
    }
}

void DragonslayerSaleController::SpawnMonster() {
    MonsterFight::Instance()->SpawnMonster(MonsterId);
    needToSpawnMonster = false;
    // Update has nothing left to watch for; from here the kill moves the sale on.
    MonstersController::OnMonsterKilled.Add(this, &DragonslayerSaleController::OnMonsterKilled);
    SetEnabled(false);
}

void DragonslayerSaleController::OnMonsterKilled(const MonsterPreset* monster) {
    MonstersController::OnMonsterKilled.Remove(this);
    if (monster->Id != MonsterId)
        return;
    if (auto* rewardPopup = ProductPopup::Fetch<DragonslayerRewardPopup>(rewardPopupName))
        rewardPopup->Show([this] { SpawnChest(); });
}

// Starts the first stage that has a length. Durations of 0 and 3600 skip the field and run the
// store's sale for 3600 seconds; 0 and 0 record the sale as expired without offering it.
void DragonslayerSaleController::SpawnChest() {
    if (OnFieldDuration() > 0) {
        GameController::Instance()->Spawner().SpawnBrick(0, BrickType::DragonSlayer, false, false);
        ReportAppearance("Field");
    } else if (OutFieldDuration() <= 0) {
        UserProgress::Current()->OnSaleExpired(SaleId);
    } else if (!IsExpired() || IsInStore()) {
        SaleController::Instance()->RunSale(SaleId, OutFieldDuration());
        ReportAppearance("Corner");
    }
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::DragonslayerChestSpawn);
}

BrickController* DragonslayerSaleController::DragonslayerChest() const {
    return qobject_cast<BrickController*>(chest_);
}

void DragonslayerSaleController::SetDragonslayerChest(BrickController* chest) {
    chest_ = chest;
    if (!chest)
        return;
    // With a chest present there is no fight to prepare, so both triggers are dropped. A null
    // chest is merely forgotten and leaves them as they are.
    MergeController::UnlockedNewLevel.Remove(this);
    GameController::OnBrickSpawn.Remove(this);
}

void DragonslayerSaleController::DestroyChest() {
    if (!chest_)
        return;
    GameController::Instance()->Grid().DestroyBrick(DragonslayerChest());
    // Cleared by hand so that a second call finds no chest, even if the brick's object outlives
    // this one.
    chest_.clear();
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::DragonslayerChestExpire);
}

void DragonslayerSaleController::GrabChest() {
    // Also fits a purchase made from the store: with no chest on the field this returns at once.
    DestroyChest();
    if (_salePopup)
        _salePopup->Window()->Hide();
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::DragonslayerChestBuy);
}

void DragonslayerSaleController::ShowSalePopup() {
    _salePopup = ProductPopup::Fetch<DragonslayerSalePopup>(salePopupName);
    if (!_salePopup)
        return;
    auto* music = Scene::Component<DragonSlayerChest>(Object());
    // Music and remaining time are set up before Show, so that the opening itself is heard and the
    // timer does not start out blank when a time is known.
    _salePopup->Window()->OnShown.Add(music, &DragonSlayerChest::OnOpen);
    _salePopup->Window()->OnHidden.Add(music, &DragonSlayerChest::OnClose);
    _salePopup->SetTimer(timeLeft_);
    _salePopup->Show(Product(), [this] { OnBuyClick(); });
}

void DragonslayerSaleController::SetSaleTimer(const QString& text) {
    timeLeft_ = text;
    if (_salePopup)
        _salePopup->SetTimer(text);
}

void DragonslayerSaleController::OnBuyClick() {
    // Slots are checked for all units of the product, and only once it is known to be unowned; a
    // refusal by either check ends the click without a purchase.
    if (StoreFeedback::RequireUnowned(Product()) && StoreFeedback::RequireChestSlots(Product().ItemCount()))
        PremiumStoreInitializer::Instance()->OnPremiumPurchase(Product().StoreId());
}
