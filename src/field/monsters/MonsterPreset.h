#pragma once

#include "engine/Assets.h"

struct ItemSO;

// Something a monster may leave behind. `probability` is a weight among the monster's active drops.
struct MonsterDrop {
    void Members(Record& record);

    ItemSO* item = nullptr;
    int count = 0;
    float probability = 0;
    bool isInactive = false;
};

// One kind of monster: its look and voice, its strength and what beating it pays.
struct MonsterPreset {
    void Members(Record& record);
    // Whether it can come by itself once the best block is of this level.
    bool CanArrive(int maxOpenLevel) const { return !IsHidden && maxOpenLevel >= StartLvl; }

    QString Id;
    Sprite Icon;
    Sprite HitIcon;
    QString NameLocalizationKey;
    int Hp = 0;
    int Exp = 0;
    int StartLvl = 0;
    // Coins: so many seconds of income, or the fixed sum while there is no income.
    quint64 RewardFixed = 0;
    quint64 RewardSeconds = 0;
    QStringList hitAudioClips;
    QString dieAudioClip;
    QString critAudioClip;
    QString spawnAudioClip;
    bool IsHidden = false;
    bool ShotBlocked = false;
    bool CritBlocked = false;
    QList<MonsterDrop> Drop;
};

// Every monster, in order of first appearance.
struct MonstersCollection : Asset {
    static const QList<MonsterPreset>& Presets();
    // None for an unknown id.
    static const MonsterPreset* Find(const QString& id);

    void Members(Record& record) override;

    QList<MonsterPreset> objects;
};
