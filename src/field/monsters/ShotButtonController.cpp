/*
 * Shows the bow button during a fight, keeps its arrow count current and fires the shots. Events
 * of the fight, the equipment and the chest lead to `EnableShot`, `DisableShot` or `UpdateArrows`.
 * Hiding takes two steps: `leaving_` is set while the button goes, and `FinishHiding` ends it
 * after a delay or as soon as a new fight needs the button.
 */
#include "field/monsters/ShotButtonController.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Random.h"
#include "field/GameController.h"
#include "field/monsters/MonsterFight.h"
#include "field/monsters/MonstersController.h"
#include "field/stats/PlayerStats.h"
#include "items/chest/InventoryService.h"
#include "items/equipment/EquipSlot.h"
#include "items/model/ItemSO.h"

namespace {

constexpr auto kShotSfx = "bow_shot";
constexpr auto kHitSfx = "arrow_hit";
constexpr double kHitSfxDelay = 0.3;
constexpr double kHideTime = 1;
// How far from the monster's middle an arrow may land.
constexpr int kScatter = 100;

bool HasBow() {
    return GameController::Instance()->Stats().RawBowDamage > 0;
}

QPointF Aim() {
    const QQuickItem* target = GameController::Instance()->tapButton;
    const QPointF miss(Random::Int(-kScatter, kScatter), Random::Int(-kScatter, kScatter));
    // The miss is added in the button's own coordinates and then mapped, so the scatter scales
    // with the button.
    return target->mapToScene(target->boundingRect().center() + miss);
}

} // namespace

void ShotButtonController::Start() {
    // Loaded before the subscriptions, since `UpdateArrows` counts this item.
    _arrow = Assets::Load<ItemSO>("Items/Arrow");
    GameController::OnMonsterSpawn.Add(this, &ShotButtonController::EnableShot);
    GameController::OnMonsterDie.Add(this, &ShotButtonController::DisableShot);
    GameController::OnGameReset.Add(this, &ShotButtonController::DisableShot);
    GameController::OnChestItemAdded.Add(this, &ShotButtonController::UpdateArrows);
    EquipSlot::OnItemEquip.Add(this, &ShotButtonController::OnItemEquip);
    EquipSlot::OnItemUnequip.Add(this, &ShotButtonController::OnItemUnequip);
}

void ShotButtonController::OnItemEquip(const ItemSO* item) {
    if (item->type == ItemSO::Type::Bow)
        EnableShot();
}

void ShotButtonController::OnItemUnequip(const ItemSO* item) {
    if (item->type == ItemSO::Type::Bow)
        DisableShot();
}

void ShotButtonController::EnableShot() {
    const MonsterFight& fight = *MonsterFight::Instance();
    if (fight.IsSaleMonster())
        return Publish(shown_, false);
    if (!HasBow() || !fight.IsFighting())
        return;
    // Ends a hiding still under way; its timer would otherwise take the button away in the middle
    // of the new fight.
    if (leaving_)
        FinishHiding();
    Publish(shown_, true);
    UpdateArrows();
}

void ShotButtonController::DisableShot() {
    const MonsterFight& fight = *MonsterFight::Instance();
    const bool anotherFollows = MonstersController::Instance()->spawnCounter > 0 || fight.MonsterHunterCount() > 0;
    // The button stays if the bow is on and another monster is due, so it does not blink between
    // the fights of a run. A second call while it is leaving does not restart the timer.
    if (!shown_ || leaving_ || (fight.HasMonster() && HasBow() && anotherFollows))
        return;
    Publish(leaving_, true);
    // Held only for the hiding; `FinishHiding` gives it back.
    MonstersController::Instance()->SetVillageButtonUsable(false);
    hiding_ = After(kHideTime, [this] { FinishHiding(); });
}

void ShotButtonController::FinishHiding() {
    hiding_.Stop();
    Publish(shown_, false);
    Publish(leaving_, false);
    MonstersController::Instance()->SetVillageButtonUsable(true);
}

void ShotButtonController::UpdateArrows() {
    Publish(arrows_, InventoryService::Instance()->GetItemCount(_arrow));
}

void ShotButtonController::Shot(int damage) {
    // Arrows may have been sold since they were counted.
    UpdateArrows();
    if (!MonsterFight::Instance()->IsFighting() || !Loaded() || !HasBow())
        return;
    // Aimed once, so that the damage and the flying arrow share one point.
    const QPointF target = Aim();
    Audio::Play(kShotSfx);
    MonsterFight::Instance()->Shot(target, damage);
    Q_EMIT fired(target);
    Audio::Play(kHitSfx, 1, 1, kHitSfxDelay);
    InventoryService::Instance()->RemoveItemFromInventory(_arrow, 1);
    // Saved with each shot, so a spent arrow does not return at the next launch.
    InventoryService::Instance()->SaveInventory();
    UpdateArrows();
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::BowShot);
}
