#pragma once

#include "field/monsters/MonsterPreset.h"

#include <QVariantMap>

#include <optional>

// What one kill pays: a plain reward, and a doubled one for a video.
struct MonsterReward {
    struct Blocks {
        int usual = 0;
        int upgraded = 0;
    };

    static MonsterReward Roll(const MonsterPreset& monster);
    static Blocks RollBlocks(int maxOpenLevel);
    static std::optional<MonsterDrop> DrawDrop(QList<MonsterDrop> drops);

    // Both choices hold the drop, once and twice.
    void GuaranteeDrop();

    void PayUsual() const;
    void PayUpgraded() const;
    // For the popup: `exp`, and `usual` and `upgraded`, each with its `coins` and `prizes`.
    QVariantMap Describe() const;

    quint64 rewardCoins = 0;
    int exp = 0;
    int usualRewardBlock = 0;
    int upgradedRewardBlock = 0;
    std::optional<MonsterDrop> usualItem;
    std::optional<MonsterDrop> upgradedItem;
};
