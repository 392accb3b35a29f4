/*
 * Runs a monster's visit from the arrival roll to the announcement of its death. Arrivals depend
 * on a run of due monsters, a count of spawned blocks and a chance, and the queue in
 * `MonstersState` decides who comes first. A death saves its reward and a mark at once, then
 * `Ending` waits, announces the kill, opens the offer and frees the field. The mark lets the next
 * launch announce a kill whose sequence was cut short, while the reward is kept separately by
 * `rewardOffer`.
 */
#include "field/monsters/MonstersController.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/pools/UITextObjectPool.h"
#include "core/progress/UserProgress.h"
#include "core/settings/PlaySfx.h"
#include "core/text/TextUtils.h"
#include "engine/Button.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/SavedDocument.h"
#include "engine/SavedNames.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "field/ladder/MergeController.h"
#include "field/monsters/MonsterFight.h"
#include "field/monsters/MonsterRewardOffer.h"
#include "field/monsters/MonstersState.h"

namespace {

// Its first appearance jumps the queue and always leaves its drop.
constexpr auto BLAZE_ID = "blaze";
// Counted in spawned blocks. Only the arrival that this count forces sets it back to zero; one
// from a run or a lucky roll leaves it as it is.
constexpr int kBlocksUntilSureArrival = 30;
constexpr double kDeathTime = 0.7;
// Set from a death until quests, contracts and collections have heard of it.
constexpr auto kUnannouncedKey = "UnannouncedMonsterKill";
// Removed once the kill is told.
const bool kDeclared = SavedDocuments::DeclareValue<QString>(kUnannouncedKey, Saved::Id("monster")) &&
                       (Preferences::DeclareRemovable(kUnannouncedKey), true);

constexpr double kNumberTime = 1;
constexpr double kNumberTilt = 30;
constexpr float kNumberSize = 120;
constexpr float kCritNumberSize = 150;
constexpr QColor kCritHitColor(255, 184, 0);

FieldSounds& Sounds() {
    return GameController::Instance()->Sounds();
}

} // namespace

void MonstersController::Start() {
    GameController::OnBrickSpawn.Add(this, [this] { ++tapCounter; });
    GameController::OnGameReset.Add(this, &MonstersController::OnGameReset);
    MergeController::UnlockedNewLevel.Add(this, [this](bool isNew, int) {
        if (isNew)
            OnNewBlockLvl();
    });
    // Called once by hand, since the event only reports later levels: monsters that the present
    // level already allows must be queued too.
    OnNewBlockLvl();
    rewardOffer->OfferUnpaid();
    AnnounceUnannounced();
}

// A kill that the last launch did not live to announce.
void MonstersController::AnnounceUnannounced() {
    const QString id = Preferences::Current().GetString(kUnannouncedKey);
    if (id.isEmpty())
        return;
    if (const MonsterPreset* monster = GetMonster(id)) {
        StartRoutine(Announce(monster));
    } else {
        // The mark is dropped even though nobody can be told, or each launch would meet the same
        // unknown id again.
        Saved::Unknown("monster", id);
        Preferences::Current().DeleteKey(kUnannouncedKey);
    }
}

void MonstersController::OnGameReset() {
    Preferences::Current().DeleteKey(kUnannouncedKey);
    if (!ending_.IsRunning())
        return;
    // The stopped sequence can no longer give the village button back, so it is done here.
    ending_.Stop();
    SetVillageButtonUsable(true);
}

void MonstersController::OnNewBlockLvl() {
    MonstersState& state = *MonstersState::Instance();
    for (const MonsterPreset& preset : MonstersCollection::Presets()) {
        // A monster is queued once in its life: neither while it still waits nor after it has been
        // beaten.
        const bool known = state.Spawned().contains(preset.Id) || state.NeedToSpawn().contains(preset.Id);
        if (known || !preset.CanArrive(MergeController::Instance()->MaxOpenLevel()))
            continue;
        state.AddToSpawn(preset.Id);
        Log::Info("{0} added to NeedToSpawn", preset.Id);
    }
    // Runs on every call, not just after an addition; it does nothing if the monster is not queued
    // or already leads.
    state.MoveToFront(BLAZE_ID);
}

const MonsterPreset* MonstersController::GetMonster(int index) const {
    const QList<MonsterPreset>& presets = MonstersCollection::Presets();
    // An index outside the list gives null. The pointer reaches into the collection's own list, so
    // it holds only as long as that list stays unchanged.
    return index >= 0 && index < presets.size() ? &presets[index] : nullptr;
}

const MonsterPreset* MonstersController::GetMonster(const QString& id) const {
    return MonstersCollection::Find(id);
}

const MonsterPreset* MonstersController::SpawnMonster() {
    // The restriction is tested first, so that a restricted field does not use up the run or the
    // block count.
    return !spawnRestricted && IsArrivalDue() ? NextMonster() : nullptr;
}

void MonstersController::RollArrival() {
    // Must come before the decision, which may spend a due arrival that a monster already present
    // would waste.
    if (MonsterFight::Instance()->HasMonster())
        return;
    if (const MonsterPreset* monster = SpawnMonster()) {
        MonsterFight::Instance()->SetCurrentMonster(monster);
        AnalyticsInitializer::SendEvent(AnalyticsEventKeys::MonsterSpawn, {{"name", monster->Id}});
    }
}

// Skips the restriction, the counters and the check for a present monster; only the choice of
// monster is shared with `RollArrival`.
void MonstersController::ForceMonsterSpawn() {
    if (const MonsterPreset* monster = NextMonster())
        MonsterFight::Instance()->SetCurrentMonster(monster);
}

bool MonstersController::IsArrivalDue() {
    // With `spawnCounter` at 3 the next three calls all bring a monster. The third also restores
    // the default chance, which then applies from the fourth call on.
    if (spawnCounter > 0) {
        if (--spawnCounter == 0)
            spawnChance = defaultSpawnChance;
        return true;
    }
    if (tapCounter >= kBlocksUntilSureArrival) {
        tapCounter = 0;
        return true;
    }
    return Random::Real(0, 1) <= spawnChance;
}

// The queue outlives a progress reset, so it may hold monsters that are too strong yet.
const MonsterPreset* MonstersController::NextMonster() const {
    const int level = MergeController::Instance()->MaxOpenLevel();
    // The first queued monster that the level allows wins, and it stays queued here. It leaves the
    // queue in `RollReward`, so one that was not beaten is chosen again.
    for (const QString& id : MonstersState::Instance()->NeedToSpawn()) {
        const MonsterPreset* queued = GetMonster(id);
        if (queued && queued->CanArrive(level))
            return queued;
    }
    // With nobody left to introduce, each monster the level allows is equally likely. Null means
    // that none is allowed.
    QList<const MonsterPreset*> eligible;
    for (const MonsterPreset& preset : MonstersCollection::Presets()) {
        if (preset.CanArrive(level))
            eligible.append(&preset);
    }
    return eligible.isEmpty() ? nullptr : Random::Pick(eligible);
}

void MonstersController::OnMonsterHitAnimation(QPointF screenPoint, int damage, bool isCritical) {
    ShowDamage(screenPoint, damage, isCritical);
    Q_EMIT hit(screenPoint, isCritical);
    (isCritical ? Sounds().monsterCritSfx : Sounds().monsterHitSfx)->Play();
}

void MonstersController::ShowDamage(QPointF screenPoint, int damage, bool isCritical) {
    // No number is drawn while the pool is hidden or has none to give; the hit signal and the
    // sound follow all the same.
    UITextEffect* text = hitPool->Object()->isVisible() ? hitPool->GetPooledObject() : nullptr;
    if (!text)
        return;
    text->Initialize(TextUtils::GetSignedValue("-", ToText(damage)), isCritical ? kCritHitColor : Qt::white,
                     isCritical ? kCritNumberSize : kNumberSize);
    QQuickItem* number = text->Object();
    number->setPosition(hitPool->Object()->mapFromScene(screenPoint));
    number->setRotation(Random::Int(0, 2) == 0 ? -kNumberTilt : kNumberTilt);
    number->setVisible(true);
    text->After(kNumberTime, [number] { number->setVisible(false); });
}

void MonstersController::OnMonsterDieAnimation(const MonsterPreset* preset) {
    Log::Info("MonsterKilled");
    // In the tutorial a death still plays and is announced, but it pays nothing, leaves no mark
    // and does not hold the village button.
    const bool inTutorial = !UserProgress::Current()->TutorialPassed();
    if (!inTutorial)
        SetVillageButtonUsable(false);
    const bool rewarded = !inTutorial && !preset->IsHidden;
    if (rewarded) {
        // The last reward may still be on offer, if this monster fell to an artefact behind the popup.
        rewardOffer->OnRewardGet();
        // Promised only after the old offer is settled: `OnRewardGet` ends by showing the next
        // reward due, which would open the popup for this one before the death has played.
        rewardOffer->Promise(RollReward(*preset));
    }
    // Saved with the defeat count and the queue, so that a kill before the end of the sequence still counts.
    if (!inTutorial)
        Preferences::Current().SetString(kUnannouncedKey, preset->Id);
    Q_EMIT died();
    Sounds().monsterDieSfx->Play();
    ending_ = StartRoutine(Ending(preset, rewarded, !inTutorial));
}

MonsterReward MonstersController::RollReward(const MonsterPreset& preset) {
    MonsterReward reward = MonsterReward::Roll(preset);
    // The queue tells a first appearance from a later one, so it has to be read before the removal
    // below.
    if (preset.Id == BLAZE_ID && MonstersState::Instance()->NeedToSpawn().contains(preset.Id))
        reward.GuaranteeDrop();
    MonstersState::Instance()->RemoveFromSpawn(preset.Id);
    return reward;
}

Routine MonstersController::Ending(const MonsterPreset* preset, bool rewarded, bool villageHeld) {
    // `preset` is used again after this wait, so it must point to something that outlives the
    // call.
    co_await Seconds(kDeathTime);
    AnnounceKill(preset);
    Sounds().giftGotSfx->Play();
    if (rewarded)
        rewardOffer->ShowNext();
    if (villageHeld)
        SetVillageButtonUsable(true);
    // A sale's monster may have taken the button meanwhile.
    if (!MonsterFight::Instance()->IsFighting())
        MonsterFight::Instance()->SetCurrentMonster(nullptr);
    // Comes after the field is cleared, because `RollArrival` does nothing while a monster is
    // present. Only a run continues by itself; otherwise the next roll waits for its caller.
    if (rewarded && spawnCounter > 0)
        RollArrival();
}

void MonstersController::AnnounceKill(const MonsterPreset* monster) {
    // The mark goes before the listeners run, so a kill being announced no longer counts as
    // untold.
    Preferences::Current().DeleteKey(kUnannouncedKey);
    OnMonsterKilled.Raise(monster);
}

// A kill that the last launch did not live to announce, as long after the start as the sequence would have taken.
Routine MonstersController::Announce(const MonsterPreset* monster) {
    co_await Seconds(kDeathTime);
    AnnounceKill(monster);
}

// Counts kills without a death sequence: no reward is rolled, no mark is saved and the village
// button is left alone.
void MonstersController::KillMonsters(const MonsterPreset* monster, int amount) {
    UserProgress::Current()->OnMonsterKilled(monster, amount);
    OnMonsterKilled.Raise(monster);
}

void MonstersController::SetVillageButtonUsable(bool usable) {
    // The shot button switches it too while it hides, and the last call decides.
    if (villageButton)
        villageButton->SetInteractable(usable);
}
