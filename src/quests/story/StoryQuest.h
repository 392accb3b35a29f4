#pragma once

#include "quests/common/QuestEntry.h"

struct ItemSO;
struct MeltRecipeGrid;
struct RecipeGrid;

// One chapter of the story: hand in `goalValue` of an item for experience and a card. It opens at block level
// `HiddenBeforeLvl`.
struct StoryQuest : QuestEntry {
    Sprite Card;
    ItemSO* goalItem = nullptr;
    RecipeGrid* CraftRecipe = nullptr;
    MeltRecipeGrid* MeltRecipe = nullptr;

    void Members(Record& record);
};

struct StoryQuestCollection : Asset {
    std::vector<StoryQuest> objects;

    void Members(Record& record) override { record("objects", objects); }
};
