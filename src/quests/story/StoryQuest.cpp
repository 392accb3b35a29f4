/*
 * Hands a story quest's fields to the record, first those shared by each quest entry, then its
 * own.
 */
#include "quests/story/StoryQuest.h"

#include "items/furnace/MeltRecipeGrid.h"
#include "items/model/ItemSO.h"
#include "items/workbench/RecipeGrid.h"

void StoryQuest::Members(Record& record) {
    QuestEntry::Members(record);
    record("Card", Card);
    record("goalItem", goalItem);
    record("CraftRecipe", CraftRecipe);
    record("MeltRecipe", MeltRecipe);
}
