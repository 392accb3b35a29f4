#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class GameController;

// The player's strengths. Equipment and skins add to and take from the own parts, which are never saved; the getters
// add the village, the boosts and the potions at the moment of reading. Chances are percents unless marked.
class PlayerStats : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the GameController")
    Q_PROPERTY(QString damageText MEMBER damageText_ NOTIFY changed)
    Q_PROPERTY(QString blockText MEMBER blockText_ NOTIFY changed)
    Q_PROPERTY(QString pickaxeText MEMBER pickaxeText_ NOTIFY changed)

public:
    static constexpr int defaultDamage = 3;

    explicit PlayerStats(GameController& game) : game_(game) {}

    // The sword.
    int Damage() const;
    int RawDamage() const { return damage; }
    void SetRawDamage(int value);
    int SkinDamage() const { return skinDamage; }
    void SetSkinDamage(int value);
    float CritMultiplier() const;
    float critMultiplier = 0;
    float CritChance = 0;
    int OneHitWinChance = 0;
    int DoubleTapChance = 0;
    int HitMonster = 0;
    float Armor = 0;

    // The bow.
    int BowDamage() const;
    int RawBowDamage = 0;
    float BowCritChance = 0;
    static constexpr float bareBowCritMultiplier = 1;
    float BowCritMultiplier = bareBowCritMultiplier;

    // Monsters. The two floats are fractions.
    int MonsterGoldRewardBonus() const;
    int monsterGoldRewardBonus = 0;
    int MonsterRewardBonus = 0;
    float MonsterWinRewardPerc = 0;
    float DecreaseMonsterHPBonus = 0;

    // Income.
    int IncomePercentage() const;
    int IncomePercentageArmor() const { return incomePercentageArmor; }
    void SetIncomePercentageArmor(int value);
    // Coins with the income percentage and the boost added.
    quint64 WithIncomeBonuses(quint64 coins, bool isBoostActive = false) const;
    void UpdateGoldPerSecond(bool isBoostActive = false);

    // Mining. `RandomBoxProbBonus` is a fraction.
    int DefaultBlockLevelBonus() const;
    float DefaultBlockLevelBonusArmor() const { return defaultBlockLevelBonusArmor; }
    void SetDefaultBlockLevelBonusArmor(float value);
    int AdditionalChestChance() const;
    int IncreaseBlockDropLevel = 0;
    float RandomBoxProbBonus = 0;
    int PassiveTaps = 0;

    // Opening boxes.
    int GetChestEmeralds() const;
    int GetRandomChestEmeralds() const;
    bool ChestEmeraldsDrop = false;
    bool RandomChestEmeraldsDrop = false;

    // Merging.
    float AdditionalEmeraldsChance() const;
    int AdditionalEmeraldsChanceValue() const;
    int AdditionalBlockEvery5() const { return additionalBlockEvery5; }
    void SetAdditionalBlockEvery5(int value);
    int mergeCounterEvery5 = 0;
    int MergeExperienceBonus = 0;
    int BlockUpgradeChance = 0;
    int AdditionalEmeralds = 0;
    float AdditionalEmeraldsChanceArmor = 0;
    int AdditionalEmeraldsChanceValueArmor = 0;
    int AdditionalBlockChanceValue = 0;
    int AdditionalBuildingBlocks = 0;

    // The furnace; a fraction.
    float ReduceMeltingPercentage = 0;

    // Redraw the three labels.
    void UpdateDamageStat();
    void UpdateBlockStat();
    void UpdatePickaxeStat();

Q_SIGNALS:
    void changed();

private:
    GameController& game_;
    int damage = 0;
    int skinDamage = 0;
    int incomePercentageArmor = 0;
    float defaultBlockLevelBonusArmor = 0;
    int additionalBlockEvery5 = 0;
    QString damageText_;
    QString blockText_;
    QString pickaxeText_;
};
