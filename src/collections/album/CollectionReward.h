#pragma once

#include "engine/Assets.h"
#include "quests/common/QuestTypes.h"

struct ItemSO;

// One of the gifts that a new entry of the album may hold.
struct CollectionReward {
    void Members(Record& record);

    Sprite Picture() const;
    // Gives it to the player, and returns the amount to show.
    QString Grant() const;

    RewardType type = RewardType::Income;
    // For `Income`, seconds of income.
    int count = 0;
    ItemSO* item = nullptr;
    // In percent.
    quint8 chance = 0;
    Sprite image;
};

// The gift table of all four collections.
struct CollectionRewardsList : Asset {
    void Members(Record& record) override;

    // Each row rolls its own chance, the last row first. The first row is also what is left when none wins.
    const CollectionReward& Draw() const;

    QList<CollectionReward> objects;
};
