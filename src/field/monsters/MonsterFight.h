#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"

#include <QPointF>

struct MonsterPreset;

// The fight on the tap button. While a monster is current the button hits instead of mining; once it is beaten the
// button is dead until the death sequence clears the monster. Points are in window coordinates.
class MonsterFight : public Behaviour, public Single<MonsterFight> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool present READ HasMonster NOTIFY changed)
    Q_PROPERTY(QString icon READ Icon NOTIFY changed)
    Q_PROPERTY(QString hitIcon READ HitIcon NOTIFY changed)
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(bool wanted MEMBER wanted_ NOTIFY changed)
    Q_PROPERTY(int initialHp READ InitialMonsterHp NOTIFY changed)
    Q_PROPERTY(int hp READ CurrentMonsterHp NOTIFY hpChanged)

public:
    const MonsterPreset* CurrentMonster() const { return currentMonster; }
    // Binds the tap button to this monster, or with none back to mining.
    void SetCurrentMonster(const MonsterPreset* monster);
    // These also restart the mining count.
    void SpawnMonster(const QString& id);
    void SpawnMonster(int index);

    bool HasMonster() const { return currentMonster != nullptr; }
    // A monster is up and not yet beaten.
    bool IsFighting() const { return HasMonster() && !dying_; }
    bool IsSaleMonster() const;
    int CurrentMonsterHp() const { return currentMonsterHp; }
    int InitialMonsterHp() const { return initialMonsterHp; }

    // Forced arrivals still due; they come one after another.
    int MonsterHunterCount() const { return monsterHunterCount; }
    void SetMonsterHunterCount(int count);

    // A tap, which may hit twice; one sword hit; many at once without effects; a hit of fixed damage.
    void OnMonsterTapWrapper(QPointF screenPoint);
    void OnMonsterTap(QPointF screenPoint);
    void OnMonsterMultipleTaps(int count);
    void OnMonsterCriticalTap(QPointF screenPoint, int damage);
    // An arrow that lands on this point. With no damage given it deals the bow's.
    void Shot(QPointF screenPoint, int damage);
    // Hits the monster if there is one, and mines otherwise.
    void OnAutoTap(QPointF screenPoint);

Q_SIGNALS:
    void hpChanged();
    void arrived();

protected:
    void Awake() override;

private:
    struct Hit {
        int damage = 0;
        bool critical = false;
    };
    enum class Weapon { Sword, Bow };

    QString Icon() const;
    QString HitIcon() const;
    QString Name() const;
    bool IsUnhurt() const { return currentMonsterHp == initialMonsterHp; }

    void BindFight();
    void BindMining();
    void BringHuntedMonster();
    void OnGameReset();
    static Hit RollSword();
    static Hit RollArrow(int damage);
    Hit RollTap() const;
    void Strike(QPointF screenPoint, Hit hit);
    void Wound(int damage);
    void Kill(Weapon weapon);

    const MonsterPreset* currentMonster = nullptr;
    int currentMonsterHp = 0;
    int initialMonsterHp = 0;
    int monsterHunterCount = 0;
    quint8 lavaCubeHit = 0;
    bool dying_ = false;
    bool wanted_ = false;
};
