#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Single.h"
#include "field/monsters/MonsterReward.h"

#include <QPointF>

class Button;
class MonsterRewardOffer;
class UITextObjectPool;

// Decides which monster arrives and when, plays its hits and its death, and offers the reward. It stays active while
// the village shows, so that a death sequence always ends.
class MonstersController : public Behaviour, public Single<MonstersController> {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("engine/Button.h")
    Q_MOC_INCLUDE("core/pools/UITextObjectPool.h")
    Q_MOC_INCLUDE("field/monsters/MonsterRewardOffer.h")
    Q_PROPERTY(float spawnChance MEMBER spawnChance)
    Q_PROPERTY(int spawnCounter MEMBER spawnCounter)
    Q_PROPERTY(MonsterRewardOffer* rewardOffer MEMBER rewardOffer)
    Q_PROPERTY(UITextObjectPool* hitPool MEMBER hitPool)
    Q_PROPERTY(Button* villageButton MEMBER villageButton)

public:
    static constexpr float kSpawnChance = 0.05F;

    // The arrival decision after a mined block: the monster that comes, if any.
    const MonsterPreset* SpawnMonster();
    // Takes that decision and makes the monster current. Nothing happens while one is up.
    void RollArrival();
    void ForceMonsterSpawn();
    const MonsterPreset* GetMonster(int index) const;
    const MonsterPreset* GetMonster(const QString& id) const;

    float MonsterSpawnChance() const { return spawnChance; }
    void SetMonsterSpawnChance(float chance) { spawnChance = defaultSpawnChance = chance; }
    void SetSpawnRestricted(bool restricted) { spawnRestricted = restricted; }

    void OnMonsterHitAnimation(QPointF screenPoint, int damage, bool isCritical);
    void OnMonsterDieAnimation(const MonsterPreset* preset);
    void KillMonsters(const MonsterPreset* monster, int amount);
    void SetVillageButtonUsable(bool usable);

    // At the end of every death sequence.
    static inline Event<const MonsterPreset*> OnMonsterKilled;

    // Arrivals still due in a row without a roll.
    int spawnCounter = 0;
    // The chance that a mined block brings a monster. A run of due arrivals ends by putting back the default, which
    // only `SetMonsterSpawnChance` changes too.
    float spawnChance = kSpawnChance;

Q_SIGNALS:
    void hit(QPointF screenPoint, bool critical);
    void died();

protected:
    void Start() override;

private:
    void OnNewBlockLvl();
    bool IsArrivalDue();
    const MonsterPreset* NextMonster() const;
    void ShowDamage(QPointF screenPoint, int damage, bool isCritical);
    static MonsterReward RollReward(const MonsterPreset& preset);
    Routine Ending(const MonsterPreset* preset, bool rewarded, bool villageHeld);
    void AnnounceUnannounced();
    void AnnounceKill(const MonsterPreset* monster);
    Routine Announce(const MonsterPreset* monster);
    void OnGameReset();

    float defaultSpawnChance = kSpawnChance;
    int tapCounter = 0;
    bool spawnRestricted = false;
    MonsterRewardOffer* rewardOffer = nullptr;
    UITextObjectPool* hitPool = nullptr;
    Button* villageButton = nullptr;
    RoutineHandle ending_;
};
