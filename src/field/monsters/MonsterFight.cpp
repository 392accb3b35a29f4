/*
 * Switches the tap button between mining and fighting, and carries a monster from its arrival to
 * its death. SetCurrentMonster is the turning point: it clears the button's handlers, then binds
 * either the fight or the mining. Taps and arrows each settle on a Hit, Wound takes it off the
 * health, and at zero Kill closes the fight. From then on dying_ makes IsFighting false, which
 * turns away further hits until SetCurrentMonster runs again. Going back to mining also calls in
 * the next hunted monster, if one is due.
 */
#include "field/monsters/MonsterFight.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/progress/UserProgress.h"
#include "core/settings/PlaySfx.h"
#include "engine/Button.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Run.h"
#include "engine/Saturating.h"
#include "engine/Stage.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "field/mining/MiningTaps.h"
#include "field/monsters/MonstersController.h"
#include "field/stats/PlayerStats.h"
#include "items/potions/TempBonusController.h"
#include "quests/contracts/ContractsController.h"
#include "quests/tasks/QuestController.h"
#include "store/dragonslayer/DragonslayerSaleController.h"

namespace {

constexpr int kTutorialHp = 50;
constexpr int kMostHunted = 255;
constexpr double kArrowFlight = 0.5;

GameController& Game() {
    return *GameController::Instance();
}

bool TutorialPassed() {
    return UserProgress::Current()->TutorialPassed();
}

} // namespace

void MonsterFight::Awake() {
    GameController::OnGameReset.Add(this, &MonsterFight::OnGameReset);
}

// A late monster would be left facing bare hands.
void MonsterFight::OnGameReset() {
    // Cleared before the monster goes, because the return to mining would otherwise call in the
    // next hunted one.
    monsterHunterCount = 0;
    if (HasMonster())
        SetCurrentMonster(nullptr);
}

QString MonsterFight::Icon() const {
    return HasMonster() ? currentMonster->Icon : QString();
}

QString MonsterFight::HitIcon() const {
    return HasMonster() ? currentMonster->HitIcon : QString();
}

QString MonsterFight::Name() const {
    return HasMonster() ? Localization::Translate(currentMonster->NameLocalizationKey) : QString();
}

bool MonsterFight::IsSaleMonster() const {
    return HasMonster() && currentMonster->Id == DragonslayerSaleController::MonsterId;
}

void MonsterFight::SetCurrentMonster(const MonsterPreset* monster) {
    currentMonster = monster;
    dying_ = false;
    // Both branches below add a handler of their own, so with the old one left in place a single
    // press would act twice.
    Game().tapButton->onClick.Clear();
    Game().Mining().SetIdleHint(!monster);
    Game().Mining().SetRockShown(!monster);
    monster ? BindFight() : BindMining();
}

void MonsterFight::SpawnMonster(const QString& id) {
    Game().Mining().SetTapCounter();
    SetCurrentMonster(MonstersController::Instance()->GetMonster(id));
}

void MonsterFight::SpawnMonster(int index) {
    Game().Mining().SetTapCounter();
    SetCurrentMonster(MonstersController::Instance()->GetMonster(index));
}

void MonsterFight::BindFight() {
    const MonsterPreset& monster = *currentMonster;
    FieldSounds& sounds = Game().Sounds();
    sounds.monsterSpawnSfx->clips = {monster.spawnAudioClip};
    sounds.monsterDieSfx->clips = {monster.dieAudioClip};
    sounds.monsterCritSfx->clips = {monster.critAudioClip};
    sounds.monsterHitSfx->clips = monster.hitAudioClips;

    // The bonus is a share of the health, cut to a whole number: 0.15 of 90 takes off 13 and
    // leaves 77. The walkthrough's monster ignores both the preset's health and the bonus.
    const int weakening = static_cast<int>(Game().Stats().DecreaseMonsterHPBonus * static_cast<float>(monster.Hp));
    currentMonsterHp = initialMonsterHp = TutorialPassed() ? monster.Hp - weakening : kTutorialHp;
    wanted_ = ContractsController::Instance()->IsContractMonster(monster.Id);
    Game().tapButton->onClick.Add(this, [this] { OnMonsterTapWrapper(Run::Current().GetStage().PointerPosition()); });

    sounds.monsterSpawnSfx->Play();
    // Signalled only after the health and the handler are set, so that listeners read the new
    // monster's values.
    Q_EMIT changed();
    Q_EMIT hpChanged();
    Q_EMIT arrived();
    GameController::OnMonsterSpawn.Raise();
}

void MonsterFight::BindMining() {
    wanted_ = false;
    Game().Mining().BindTapButton();
    Q_EMIT changed();
    // Comes last, so that the rock is bound before another monster may take the button over.
    BringHuntedMonster();
}

void MonsterFight::SetMonsterHunterCount(int count) {
    monsterHunterCount = std::clamp(count, 0, kMostHunted);
    // With a monster already up, the arrivals wait until BindMining runs.
    if (!HasMonster())
        BringHuntedMonster();
}

void MonsterFight::BringHuntedMonster() {
    if (monsterHunterCount == 0)
        return;
    // Lowered before the spawn, so that whatever the spawn sets off already sees one arrival
    // fewer.
    --monsterHunterCount;
    MonstersController::Instance()->ForceMonsterSpawn();
}

void MonsterFight::OnAutoTap(QPointF screenPoint) {
    HasMonster() ? OnMonsterTapWrapper(screenPoint) : Game().Mining().OnTapButtonClick(screenPoint);
}

void MonsterFight::OnMonsterTapWrapper(QPointF screenPoint) {
    // Hits count as taps too, which holds back both the idle hint and the next automatic tap.
    Game().Mining().NoteTap();
    OnMonsterTap(screenPoint);
    // Fighting is checked again because the first hit may have killed the monster. The walkthrough
    // and the sale monster allow no second hit.
    if (IsFighting() && TutorialPassed() && !IsSaleMonster() && Random::Chance(Game().Stats().DoubleTapChance)) {
        OnMonsterTap(screenPoint);
        Log::Info("Double Tap!");
    }
}

void MonsterFight::OnMonsterTap(QPointF screenPoint) {
    if (IsFighting())
        Strike(screenPoint, RollTap());
}

void MonsterFight::OnMonsterCriticalTap(QPointF screenPoint, int damage) {
    if (IsFighting())
        Strike(screenPoint, {damage, true});
}

void MonsterFight::OnMonsterMultipleTaps(int count) {
    if (count <= 0 || !TutorialPassed() || !IsFighting())
        return;
    do {
        // Each tap rolls its own critical hit, but a potion's fixed damage and the one-hit win,
        // which belong to RollTap, play no part here. The loop ends early once the health is gone.
        Wound(RollSword().damage);
    } while (--count > 0 && currentMonsterHp > 0);
    if (currentMonsterHp == 0)
        Kill(Weapon::Sword);
}

void MonsterFight::Shot(QPointF screenPoint, int damage) {
    if (!IsFighting())
        return;
    const int potionDamage = TempBonusController::Instance()->Damage();
    // Read before the wound changes the health. A kill by a potion's fixed damage does not count
    // towards the chain.
    const bool firstHit = potionDamage <= 0 && IsUnhurt();
    // A potion's damage replaces the arrow's own and is shown as critical.
    const Hit hit = potionDamage > 0 ? Hit{potionDamage, true} : RollArrow(damage);
    Wound(hit.damage);
    // The health drops at once, and only the hit's animation waits for the arrow to land.
    After(kArrowFlight, [screenPoint, hit] {
        MonstersController::Instance()->OnMonsterHitAnimation(screenPoint, hit.damage, hit.critical);
    });
    if (currentMonsterHp > 0)
        return;
    // Counted first, so that the quest for one-arrow kills sees this one.
    if (firstHit)
        UserProgress::Current()->SetBowKillInChain(SaturatingAdd(UserProgress::Current()->BowKillInChain(), 1));
    Kill(Weapon::Bow);
}

MonsterFight::Hit MonsterFight::RollTap() const {
    const PlayerStats& stats = Game().Stats();
    // Bare hands do nothing to the first monster: the walkthrough has the player make a sword.
    if (!TutorialPassed())
        return {stats.RawDamage(), false};
    // The order matters: a potion's fixed damage goes before the one-hit win, and that before an
    // ordinary sword roll.
    if (const int potionDamage = TempBonusController::Instance()->Damage(); potionDamage > 0)
        return {potionDamage, true};
    // Rolled only against an unhurt monster, and deals exactly the health it has.
    if (IsUnhurt() && Random::Chance(stats.OneHitWinChance)) {
        Log::Info("One Hit Win!");
        return {currentMonsterHp, true};
    }
    return RollSword();
}

MonsterFight::Hit MonsterFight::RollSword() {
    const PlayerStats& stats = Game().Stats();
    if (!Random::Chance(stats.CritChance))
        return {stats.Damage(), false};
    // A potion's share of the damage is not multiplied.
    const int potionShare = TempBonusController::Instance()->SwordDamage();
    // A multiplier of zero or less counts as 1, so that a critical hit is not weaker than a plain
    // one.
    const float multiplier = stats.CritMultiplier() > 0 ? stats.CritMultiplier() : 1;
    // With a damage of 30, of which 10 comes from the potion, and a multiplier of 2, the hit is 10
    // + 20 * 2 = 50.
    return {SaturatingAdd(potionShare, Saturated<int>(multiplier * static_cast<float>(stats.Damage() - potionShare))),
            true};
}

MonsterFight::Hit MonsterFight::RollArrow(int damage) {
    const PlayerStats& stats = Game().Stats();
    const bool critical = Random::Chance(stats.BowCritChance);
    // A given damage is dealt as it stands; here the critical roll only changes how the hit is
    // shown.
    if (damage != 0)
        return {damage, critical};
    if (!critical)
        return {stats.BowDamage(), false};
    return {Saturated<int>(stats.BowCritMultiplier * static_cast<float>(stats.BowDamage())), true};
}

void MonsterFight::Strike(QPointF screenPoint, Hit hit) {
    Wound(hit.damage);
    MonstersController::Instance()->OnMonsterHitAnimation(screenPoint, hit.damage, hit.critical);
    if (IsSaleMonster())
        GameController::OnLavaCubeHit.Raise(++lavaCubeHit);
    if (currentMonsterHp == 0)
        Kill(Weapon::Sword);
}

void MonsterFight::Wound(int damage) {
    // The floor of zero is what lets callers test for a kill with an exact 0.
    currentMonsterHp = std::max(0, currentMonsterHp - damage);
    Q_EMIT hpChanged();
}

void MonsterFight::Kill(Weapon weapon) {
    // Kept in a local, because the handlers raised below may change currentMonster.
    const MonsterPreset* monster = currentMonster;
    // Set before any event goes out, so that a hit arriving from a handler is turned away.
    dying_ = true;
    // The health ends at -1 after the sword and at 0 after the bow, so ask IsFighting, not the
    // health, whether the monster can still be hit.
    if (weapon == Weapon::Sword)
        currentMonsterHp = -1;
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::MonsterDefeat, {{"name", monster->Id}});
    Game().tapButton->onClick.Clear();
    GameController::OnMonsterDie.Raise();
    UserProgress::Current()->OnMonsterKilled(monster, 1);
    weapon == Weapon::Sword ? QuestController::Instance()->OnSwordKill() : QuestController::Instance()->OnBowKill();
    MonstersController::Instance()->OnMonsterDieAnimation(monster);
}
