/*
 * Finds the lowest rung for each item by spreading every newly found source through the recipes.
 * The constructor first gathers the recipes as jobs and only then adds blocks and drops, because
 * Add looks for products among the jobs already present.
 */
#include "ItemSources.h"

#include "field/ladder/MergePreset.h"
#include "field/monsters/MonsterPreset.h"
#include "items/brewing/PotionRecipe.h"
#include "items/furnace/MeltRecipeGrid.h"
#include "items/model/ItemSO.h"
#include "items/workbench/RecipeGrid.h"

ItemSources::ItemSources() {
    for (const Recipe* recipe : Assets::LoadAll<RecipeGrid>("Recipes"))
        jobs_.append({recipe});
    for (const Recipe* recipe : Assets::LoadAll<MeltRecipeGrid>("Recipes/Melting"))
        jobs_.append({recipe, Assets::Load<ItemSO>("Items/OvenButton")});
    for (const Recipe* recipe : Assets::LoadAll<PotionRecipe>("Recipes/Brewing"))
        jobs_.append({recipe, Assets::Load<ItemSO>("Items/BrewingStandButton")});

    // Counts the rungs while adding the blocks, so afterwards rung - 1 is the top one.
    int rung = 0;
    for (const MergePreset& block : Assets::Load<MergeCollection>("BlocksCollection")->objects)
        Add(block.Item, rung++);
    for (const MonsterPreset& monster : MonstersCollection::Presets()) {
        for (const MonsterDrop& drop : monster.Drop) {
            if (monster.CanArrive(rung - 1) && !drop.isInactive && drop.probability > 0)
                Add(drop.item, monster.StartLvl);
        }
    }
}

void ItemSources::Add(const ItemSO* item, int rung) {
    // Only a strictly lower rung goes on, which ends the recursion even when recipes form a
    // circle.
    if (!item || rung >= FirstRung(item))
        return;
    firstRung_[item] = rung;
    for (const Job& job : std::as_const(jobs_)) {
        int latest = 0;
        // A product waits for its latest need: inputs at 7 and 3 with a station at 12 give 12. A
        // need without a source gives kNever, which the check above turns away.
        for (const ItemSO* need : job.recipe->GetItems() + QList{job.station})
            latest = std::max(latest, need ? FirstRung(need) : 0);
        Add(job.recipe->Product(), latest);
    }
}
