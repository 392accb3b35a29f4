#pragma once

#include "items/model/ItemSO.h"
#include "quests/common/QuestEntry.h"

// A picture with an amount: one material of a quest's row, or one cell of its recipe hint.
struct QuestResource {
    int Count = 0;
    ::Sprite Sprite;

    void Members(Record& record);
};

// The nine workbench cells of a recipe hint. For a melt, cell 1 is the resource and cells 7 and 8 are fuels.
struct QuestRecipe {
    QList<QuestResource> Resources;
    Sprite Result;
    int ResultCount = 0;

    void Members(Record& record);
};

// One deed of the task list: what finishes it, what opens it and what it pays.
struct Quest : QuestEntry {
    // Shown as they stand when the matching key is empty.
    QString Name;
    QString Description;
    QString Condition;
    // Pieces that the row formats into the translated texts.
    QString AddDescription;
    QString AddCondition;
    QString AddCondition2;
    QList<QuestResource> Resources;
    QuestRecipe Recipe;

    QuestPanel questPanel = QuestPanel::Achievment;
    QuestType Type = QuestType::Create;
    QuestTypeMineClose MineCloseType = QuestTypeMineClose::Non;
    // The monster to defeat or the building to build.
    QString goalKey;
    int Level = 0;

    QString HiddenBeforeId;
    QString HiddenBeforeIdInPlot;
    // Opens when an item of `ItemType` reaches the chest.
    bool HiddenBeforeCraft = false;
    ItemSO::Type ItemType = ItemSO::Type::All;
    bool isChain = true;
    bool isEndOfChain = false;

    ItemSO* rewardItem = nullptr;
    quint8 rewardItemCount = 0;
    quint32 RewardSeconds = 0;

    void Members(Record& record);

    // The quest's kind as the analytics name it.
    QString GetQuestType() const;
    bool HasPrerequisite() const { return !HiddenBeforeId.isEmpty(); }
    bool HasRecipe() const { return Type == QuestType::Create || Type == QuestType::Bake; }
    bool IsLevelQuest() const { return Type == QuestType::Achieve && questPanel == QuestPanel::Achievment; }
    // The block level that a level quest's index stands for: 1.00 is level 1, 1.01 level 2.
    int LevelOfIndex() const;
    // The index of the next quest of the chain.
    float NextIndex() const;
    // How much of a lifetime total counts towards this quest's goal.
    int Progress(int total) const;
    bool IsReached(int total) const { return qint64{total} - prevValue >= goalValue; }
    // What `RewardSeconds` of this income come to.
    quint64 IncomeReward(quint64 coinsPerSecond) const;
};

struct QuestCollection : Asset {
    std::vector<Quest> objects;

    void Members(Record& record) override { record("objects", objects); }
};
